/*
 * Keeps the state that the unit's controllers share: start-up, per-frame timers and visibility,
 * pickup radii, busy checks and the body's rotation. onStart must run before the rest is useful,
 * as it finds the managers and the launch collider, builds the collision masks and starts the
 * blink and shooting routines. Each frame updateBase steps the unit-change, start-wait and damage
 * timers, and the damage timer drives SetVisible. The rotation methods work on whichever rotator
 * components below the unit are enabled, so they hold no angle of their own apart from
 * m_TargetAngle and m_LaunchAngle.
 */
#include "battle/controller/player_action_base.h"

#include <cmath>

#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_bundle_24.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/bullets/launch_collider.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_bomb_base.h"
#include "battle/effects/rotate.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "battle/skills/player_skill_base.h"
#include "core/debug_setting.h"
#include "core/game_setting.h"
#include "engine/base/numbers.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

using namespace ControllerDetail;

void mbPlayerActionBase::describe(Type<mbPlayerActionBase>& type) {
    type.field("m_WaitStart", &mbPlayerActionBase::m_WaitStart);
    type.field("DANGER_COLOR", &mbPlayerActionBase::DANGER_COLOR);
    type.field("BLACK_COLOR", &mbPlayerActionBase::BLACK_COLOR);
    type.field("m_ElementColor", &mbPlayerActionBase::m_ElementColor);
    type.field("m_ItemRange", &mbPlayerActionBase::m_ItemRange);
    type.field("m_SamuraiRangeScale", &mbPlayerActionBase::m_SamuraiRangeScale);
}

void mbPlayerActionBase::onCreate() {
    m_BulletMan = mbBulletMan::Instance();
    m_PlayerMan = mbPlayerMan::Instance();
}

void mbPlayerActionBase::onStart() {
    m_OutTime = 0;
    m_CantChangePlayer = false;
    m_BulletMan = mbBulletMan::Instance();
    m_PlayerMan = mbPlayerMan::Instance();
    auto* pm = m_PlayerMan.get();
    // Without a player manager nothing below is set up, so neither the blink nor the shooting
    // routine starts.
    if (!pm) return;

    // The list is emptied first so that a repeated start doesn't append the same ids twice, and
    // the index test keeps m_SeIds empty when no unit is selected.
    m_SeIds.clear();
    if (pm->m_SeIds && pm->m_PlayIndex >= 0 && pm->m_PlayIndex < static_cast<int>(pm->m_SeIds->size()))
        for (auto id : (*pm->m_SeIds)[pm->m_PlayIndex]) m_SeIds.push_back(static_cast<int>(id));
    m_LaunchCollider = getComponentInChildren<mbLaunchCollider>(true);
    m_ShotCollisionLayerMask = static_cast<int>(Layers::mask({"MapGimmick", "Obstacle"}));
    // This mask adds Hole to the shot mask, so the floor probe in ThroughAction also reacts to a
    // hole, while tests with the shot mask ignore it.
    m_FloorCollisionLayerMask = static_cast<int>(Layers::mask({"MapGimmick", "Obstacle", "Hole"}));
    startRoutine(RedAction());
    StartSkillCursor();
    startRoutine(StartLaunchAction(true));
}

void mbPlayerActionBase::onUpdate() {
    // A tutorial pause skips the whole update, which freezes the timers at their current values.
    if (hudTutorialPaused()) return;
    updateBase();
}

void mbPlayerActionBase::updateBase() {
    if (m_UnitChangeTime > 0) m_UnitChangeTime = std::max(m_UnitChangeTime - frameTime(), 0.0f);
    auto* main = mbTestMain::Instance();
    if (!main || !main->IsPlay()) {
        // Play can stop during the hidden half of a damage blink. The damage timer no longer runs
        // then, so the unit has to be shown here or it would stay hidden.
        if (!m_Visible) SetVisible(true);
        return;
    }
    // The start wait also holds back the damage blink and the launch angle, including on the frame
    // in which it reaches zero.
    if (m_WaitStart > 0) {
        m_WaitStart = std::max(m_WaitStart - frameTime(), 0.0f);
        return;
    }
    if (m_DamageTimer > 0) {
        // About 0.052 s shown, 0.052 s hidden; a fallen unit stays shown.
        bool fallen = m_PlayerMan && m_PlayerMan->m_HP == 0;
        SetVisible(std::sin(m_DamageTimer * 60.475f) >= 0 || fallen);
        auto* ui = hud();
        // A bomb cut-in ends the blink at once, so the unit isn't caught hidden during it.
        if (ui && ui->m_BombCutInBusy) {
            m_DamageTimer = 0;
            SetVisible(true);
        } else {
            m_DamageTimer -= frameTime();
            if (m_DamageTimer <= 0) {
                m_DamageTimer = 0;
                SetVisible(true);
            }
        }
    }
    // These two classes take the launch angle from the body's rotation each frame.
    if (m_PlayerMan && m_PlayerMan->m_Param) {
        auto cls = m_PlayerMan->m_Param->playerClass;
        if (cls == GM::eUnitClass::Ninja || cls == GM::eUnitClass::Samurai) followBodyForLaunchAngle();
    }
}

float mbPlayerActionBase::PreShot(Ref<GameObject>& target) {
    // Clearing the reference keeps a target from an earlier volley from being carried into this
    // one.
    target = nullptr;
    return 1000;
}

GM::eElement mbPlayerActionBase::GetElement() const {
    auto* pm = m_PlayerMan.get();
    return pm && pm->m_Param ? pm->m_Param->element : GM::eElement::None;
}

float mbPlayerActionBase::GetItemRange(eRangeType rtype) const {
    auto* pm = m_PlayerMan.get();
    if (!pm || !pm->ETC) return 0;
    const auto& etc = *pm->ETC;
    int idx = pm->m_PlayIndex;
    float r = pm->GetPassiveSkillRate(GM::ePassiveSkill::Itadaki, idx);
    float key = pm->GetPassiveSkillRate(GM::ePassiveSkill::OpenTheKey2, idx) > 0 ? etc.OPEN_THE_KEY2_RATE : 0;
    // The two passive skills don't add up: the larger rate counts, turned from percent into a
    // fraction.
    r = std::max(r, key) * 0.01f;
    switch (rtype) {
        case eRangeType::CHEST:
            // The custom skill's rate is added as a distance after the scaling, not as a
            // percentage. With a base radius of 5, a passive rate of 20 and an accessory rate of
            // 10, the result is (1 + 0.2 + 0.1) * 5 = 6.5 plus the custom rate.
            return pm->GetCustomSkillRate(GM::eCustomSkillType::OpenTreasure, idx) +
                   (1 + r +
                    pm->GetAccessoryEffectRate(GM::eAccessoryEffect::TreasureGetRangeExtend, idx) * 0.01f) *
                       m_ItemRange[0];
        // DROP_ITEM has the value 4, past the four default entries of m_ItemRange, so its base
        // radius comes from the ETC values instead.
        case eRangeType::DROP_ITEM:
            return (1 + r * etc.ITADAKI_SCALE +
                    pm->GetAccessoryEffectRate(GM::eAccessoryEffect::ItemGetRangeExtend, idx) * 0.01f) *
                   etc.DROP_ITEM_RANGE;
        case eRangeType::COIN:
        case eRangeType::LIFE_ORB:
        case eRangeType::POWER_ORB: {
            size_t k = static_cast<size_t>(rtype);
            // The enum value doubles as the index here, and a list shortened through its
            // registered field gives a radius of 0 instead of a read past its end.
            return k < m_ItemRange.size() ? (1 + r * etc.ITADAKI_SCALE) * m_ItemRange[k] : 0;
        }
    }
    return 0;
}

bool mbPlayerActionBase::SkillBusy() const {
    if (m_SkillMotionBusy) return true;
    // The search starts at the parent, so skill components on the unit's siblings count as well. A
    // unit without a parent relies on its own flag alone.
    Transform* parent = transform().parent();
    if (!parent) return false;
    for (auto& skill : parent->gameObject().getComponentsInChildren<mbPlayerSkillBase>(true))
        if (skill && skill->m_SkillBusyCount > 0) return true;
    return false;
}

// More than a query: each call also passes the skill and bomb motion states to the HUD. Both are
// sent before the debug switch can return, so the HUD stays current even with shooting disabled.
bool mbPlayerActionBase::CheckBusy() {
    auto* ui = hud();
    if (ui) ui->setSkillBusy(m_SkillMotionBusy);
    bool bombMotion = m_BombMotionBusy;
    if (!bombMotion) {
        if (Transform* parent = transform().parent())
            for (auto& bomb : parent->gameObject().getComponentsInChildren<mbPlayerBombBase>(true))
                if (bomb && bomb->m_BombBusyCount > 0) bombMotion = true;
    }
    if (ui) ui->setBombMotionBusy(bombMotion);
    if (Sys::cDebugSetting::isNoPlayerShot()) return true;
    return bombMotion || SkillBusy() || (m_PlayerMan && m_PlayerMan->WormholeBusy) ||
           (ui && (ui->isTutorialPaused() || ui->BombBusy()));
}

bool mbPlayerActionBase::LaunchPosInWall() const {
    return m_LaunchCollider && m_LaunchCollider->m_HitCount > 0;
}

void mbPlayerActionBase::SetVisible(bool val) {
    m_Visible = val;
    bool keepShadows = Sys::cGameSetting::isEffectOff();
    for (auto& renderer : gameObject().getComponentsInChildren<Renderer>(true)) {
        if (!renderer) continue;
        // With effects off, the shadow's renderer is left as it is, both when hiding and when
        // showing, so it doesn't blink along with the body.
        if (keepShadows && renderer->gameObject().name() == "Shadow") continue;
        renderer->setEnabled(val);
    }
}

void mbPlayerActionBase::SetAngle(float targetAngle) {
    for (auto& rotate : gameObject().getComponentsInChildren<mbRotate>(true))
        if (rotate && rotate->enabled()) rotate->m_RotAngle = targetAngle;
    for (auto& rotate : gameObject().getComponentsInChildren<mbRotateY>(true))
        if (rotate && rotate->enabled()) rotate->m_RotYAngle = targetAngle;
}

float mbPlayerActionBase::GetRotateAngle() const {
    // An enabled mbRotateY wins over mbRotate, and 0 is returned when neither is enabled.
    if (auto y = getComponentInChildren<mbRotateY>(true); y && y->enabled()) return y->m_RotYAngle;
    if (auto rotate = getComponentInChildren<mbRotate>(true); rotate && rotate->enabled())
        return rotate->m_RotAngle;
    return 0;
}

void mbPlayerActionBase::stepRotators(float rate) {
    // Both angles are brought into 0 to 360 and the difference into -180 to 180, so the body turns
    // the short way round. From 350 toward 10 the difference is -340, which becomes 20; a rate of
    // 0.5 then gives 360. The result may leave the 0 to 360 range, as the next step wraps it
    // again. A rate above 1 would overshoot the target.
    auto step = [&](float current) {
        float c = std::fmod(current, 360.0f);
        if (c < 0) c += 360;
        float target = std::fmod(m_TargetAngle, 360.0f);
        if (target < 0) target += 360;
        float d = target - c;
        if (d > 180)
            d -= 360;
        else if (d < -180)
            d += 360;
        return c + d * rate;
    };
    for (auto& rotate : gameObject().getComponentsInChildren<mbRotate>(true))
        if (rotate && rotate->enabled()) rotate->m_RotAngle = step(rotate->m_RotAngle);
    for (auto& rotate : gameObject().getComponentsInChildren<mbRotateY>(true))
        if (rotate && rotate->enabled()) rotate->m_RotYAngle = step(rotate->m_RotYAngle);
}

void mbPlayerActionBase::followBodyForLaunchAngle() {
    if (auto y = getComponentInChildren<mbRotateY>(true); y && y->enabled()) {
        // The launch angle runs opposite to the body's rotation, hence the sign change: a body at
        // 30 launches at -30.
        m_LaunchAngle = -y->m_RotYAngle;
        return;
    }
    if (auto rotate = getComponentInChildren<mbRotate>(true)) m_LaunchAngle = -rotate->m_RotAngle;
}

void mbPlayerActionBase::SetAnimUpdateMode(const Ref<GameObject>& object, UpdateMode mode) {
    if (!object) return;
    for (auto& animator : object->getComponentsInChildren<Animator>(true))
        if (animator) animator->setUpdateMode(mode);
}

void mbPlayerActionBase::KillBullet(const Ref<GameObject>& object) {
    if (!object) return;
    for (auto& magic : object->getComponentsInChildren<mbBulletBundle18>(true))
        if (magic) magic->PlayerDead();
}

}  // namespace Braxo::Play
