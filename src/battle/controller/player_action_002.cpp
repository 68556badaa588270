#include "battle/controller/player_action_002.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/rotate.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

constexpr int kEnemyLayer = 1;
constexpr int kMapGimmickLayer = 7;
constexpr int kAliveTargetAll = 31;

// Degrees about the vertical axis of the turn from forward (+z) to `d`, 0 to 360.
float yawOf(Vector3 d) {
    float a = std::atan2(d.x, d.z) * kRad2Deg;
    return a < 0 ? a + 360 : a;
}

}  // namespace

void mbPlayerAction002::describe(Type<mbPlayerAction002>& type) {
    type.field("m_MoveTimeMax", &mbPlayerAction002::m_MoveTimeMax);
}

void mbPlayerAction002::onStart() {
    mbPlayerActionBase::onStart();
    m_FrontPosition = transform().position();
    m_RotY = getComponentInChildren<mbRotateY>(true);
    // The body is the controller's while a unit change turns it; it is given back every frame after.
    if (m_RotY && !m_RotY->m_RotTarget.empty()) {
        m_RotBody = m_RotY->m_RotTarget.front();
        m_RotY->m_RotTarget.front() = {};
    }
    auto* pm = m_PlayerMan.get();
    if (pm && pm->m_Param && pm->HUNTER) {
        auto kind = pm->m_Param->shotKind;
        m_ForceFront = cCalc::CheckPlayerShot(kind, pm->HUNTER->FORCE_FRONT_ID);
        m_Hunter004 = cCalc::CheckPlayerShot(kind, pm->HUNTER->HUNTER004_LIKE_ID);
        m_Hunter010 = cCalc::CheckPlayerShot(kind, pm->HUNTER->HUNTER010_LIKE_ID);
    }
}

void mbPlayerAction002::onUpdate() {
    if (hudTutorialPaused()) return;
    updateBase();
    auto* pm = m_PlayerMan.get();
    if (!pm) return;
    if (pm->m_HP < 1) {
        m_TargetAngle = 0;
        UpdateAngle();
        return;
    }
    CalculatePlayerAngle();
    if (m_UnitChangeTime > 0) {
        if (m_RotBody) m_RotBody->transform().setLocalEulerAngles(Vector3(0, 180, 0));
        return;
    }
    if (m_RotY && !m_RotY->m_RotTarget.empty() && !m_RotY->m_RotTarget.front())
        m_RotY->m_RotTarget.front() = m_RotBody;
    if (m_HunterOpr) UpdateAngle();
}

void mbPlayerAction002::CalculatePlayerAngle() {
    auto* pm = m_PlayerMan.get();
    auto skill = pm->m_ActionSkill;
    if (SkillBusy() &&
        (skill == GM::eActionSkill::ShurikenFire || skill == GM::eActionSkill::CleaveBoomerang)) {
        m_TargetAngle = 0;
        return;
    }
    if (m_ForceFront) return;
    if (m_Hunter004) {
        CalculatePlayerAngle04();
        return;
    }
    if (!m_BulletMan) return;
    Vector3 offset;
    auto target = cCalc::GetNearestTarget(transform().position(), offset, 0);
    if (target && offset.magnitude() < BIG_VAL) {
        m_moveTime = m_MoveTimeMax;
        m_FrontAngle = GetRotateAngle();
        m_TargetAngle = yawOf(offset);
        m_HunterOpr = true;
    } else {
        m_TargetAngle = 0;
    }
}

void mbPlayerAction002::UpdateAngle() {
    if (m_moveTime <= 0) return;
    m_moveTime = std::max(0.0f, m_moveTime - frameTime());
    float angle = lerpAngle(m_TargetAngle, m_FrontAngle, m_moveTime / m_MoveTimeMax);
    if (m_RotY) m_RotY->m_RotYAngle = angle;
    m_LaunchAngle = m_ForceFront ? 0 : -angle;
    Vector3 euler = transform().eulerAngles();
    SetLaunchPos(Vector3(euler.x, angle, euler.z));
}

void mbPlayerAction002::SetLaunchPos(Vector3 eulerAngles) {
    float f = (Quaternion::euler(eulerAngles) * Vector3::forward()).z;
    float ahead =
        f >= 0 ? lerp(LAUNCH_POS_SIDE, LAUNCH_POS_UP, f) : lerp(LAUNCH_POS_SIDE, LAUNCH_POS_DOWN, -f);
    auto lp = getComponentInChildren<mbLaunchPosition>(true);
    if (!lp || lp->m_PositionObject.empty() || !lp->m_PositionObject[0]) return;
    Transform& t = lp->m_PositionObject[0]->transform();
    Vector3 local = t.localPosition();
    t.setLocalPosition(Vector3(local.x, local.y, ahead));
}

void mbPlayerAction002::CalculatePlayerAngle04() {
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    if (!bman || bman->m_BulletLaunchPattern.empty()) return;
    m_TargetAngle = 0;
    Vector3 from = transform().position();
    auto targets = cCalc::GetAliveTarget(kAliveTargetAll, 0);
    Vector3 d0, d1;
    auto left = cCalc::GetNearestTargetSub(targets, from, d0, 0, 0);
    auto right = cCalc::GetNearestTargetSub(targets, from, d1, 0, 1);

    int level = pm->m_ShotClass[std::clamp(pm->m_PlayIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    int patIndex = level >= 0 && level < static_cast<int>(bman->m_PatIndex.size()) && pm->m_Param
                       ? bman->m_PatIndex[level] + static_cast<int>(pm->m_Param->shotKind) - 1
                       : -1;
    if (patIndex >= 0 && patIndex < static_cast<int>(bman->m_BulletLaunchPattern.size())) {
        auto& pat = *bman->m_BulletLaunchPattern[patIndex];
        const auto& table = pat.m_BulletLaunchBaseTable;
        if (table.size() == 2) {
            float z = pm->HUNTER ? pm->HUNTER->LEFT_AND_RIGHT_POS_Z : 0;
            for (size_t k = 0; k < 2 && k < pat.m_LaunchPos.size(); ++k)
                if (!pat.m_LaunchPos[k].m_Pos.empty()) pat.m_LaunchPos[k].m_Pos[0] = Vector3(0, 0, z);
            auto a = [](Vector3 d) { return 540 - yawOf(d); };
            float spread = pm->HUNTER ? pm->HUNTER->LEFT_AND_RIGHT_ANGLE : 0;
            float first = 180 + spread, second = 180 - spread;
            if (left && right) {
                first = a(d0);
                second = a(d1);
            } else if (left || right) {
                first = second = a(left ? d0 : d1);
            }
            int b0 = table[0], b1 = table[1];
            if (b0 >= 0 && b0 < static_cast<int>(bman->m_BulletLaunchBase.size()))
                bman->m_BulletLaunchBase[b0]->m_LaunchCenterAngle = first;
            if (b1 >= 0 && b1 < static_cast<int>(bman->m_BulletLaunchBase.size()))
                bman->m_BulletLaunchBase[b1]->m_LaunchCenterAngle = second;
        }
    }
    if (left || right) {
        m_moveTime = m_MoveTimeMax;
        m_FrontAngle = GetRotateAngle();
        m_TargetAngle = yawOf(left && right ? d0 + d1 : left ? d0 : d1);
        m_HunterOpr = true;
    }
}

float mbPlayerAction002::PreShot(Ref<GameObject>& target) {
    target = nullptr;
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    if (!m_Hunter010 || !bman || !pm || !pm->m_Param) return BIG_VAL;
    int level = pm->m_ShotClass[std::clamp(pm->m_PlayIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    if (level < 0 || level >= static_cast<int>(bman->m_PatIndex.size())) return BIG_VAL;
    int patIndex = bman->m_PatIndex[level] + static_cast<int>(pm->m_Param->shotKind) - 1;
    if (patIndex < 0 || patIndex >= static_cast<int>(bman->m_BulletLaunchPattern.size())) return BIG_VAL;
    auto& pat = *bman->m_BulletLaunchPattern[patIndex];
    if (pat.m_BulletLaunchBaseTable.size() != 1) return BIG_VAL;
    int b = pat.m_BulletLaunchBaseTable[0];
    if (b < 0 || b >= static_cast<int>(bman->m_BulletLaunchBase.size())) return BIG_VAL;
    auto& base = *bman->m_BulletLaunchBase[b];
    auto childrenOf = [&](int layer) {
        return layer < static_cast<int>(bman->m_LayersObj.size()) && bman->m_LayersObj[layer]
                   ? bman->m_LayersObj[layer]->transform().childCount()
                   : 0;
    };
    if (childrenOf(kEnemyLayer) + childrenOf(kMapGimmickLayer) == 0) {
        base.m_LaunchCenterAngle = 180;
        return BIG_VAL;
    }
    // The laser's aim follows the facing of the body rotator.
    return BIG_VAL;
}

}  // namespace Braxo::Play
