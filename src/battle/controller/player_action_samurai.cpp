// The Samurai's iai targeting: the elliptical range in front of the unit, its marker, the targets
// inside it and which one the next strike aims at.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_work.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/markers.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Keeps, frame by frame, a list of the targets inside an ellipse around a marker that follows the
// unit, and turns the one held longest into an aiming angle. SamuraiAction builds the marker,
// settles the two range values and then loops; for iaido units it calls updateIaiTargets in each
// active frame. That call first ages and compacts the list left by the previous call, then appends
// newcomers, so inTarget and inTime must stay aligned by index. The results are the members
// m_TargetAngle, m_SamuraiActionBusy and m_SamuraiShotOk; the iai launch code reads the angle.
constexpr int TARGET_UNIT = 64;
constexpr int SAMURAI_IAI1C = 111;
constexpr int kSamuraiAreaLayer = 31;
constexpr int kAliveEverything = 255;
constexpr int kBonfire = 27;
constexpr int kIceWall = 28;

// range3 is the half-width of the ellipse along x and range2 the half-width along z.
struct RangeTest {
    Vector3 f;  // floor point of the marker
    float range2 = 0, range3 = 0;
    Ref<Camera> camera;

    // The ellipse value of a target at floor point p with radius r; below 1 is inside.
    float value(Vector3 p, float r) const {
        // Both half-widths grow by the target's radius, so a large target counts before its centre
        // is inside. With range3 4 and r 1, a target 3 away along x alone gives (3/5) squared =
        // 0.36 and is inside; one 5 away gives exactly 1, which the callers treat as outside.
        float dx = (f.x - p.x) / (r + range3);
        float dz = (f.z - p.z) / (r + range2);
        return dx * dx + dz * dz;
    }
};

}  // namespace

// The target's floor point and radius for the range test; `r` keeps its last value when the
// target's collider gives none.
static Vector3 targetPoint(const GameObject& target, const Ref<Camera>& camera, float& r, bool listed) {
    // A sphere on the target itself takes precedence. Its radius follows the x scale alone: 0.5 at
    // scale 2 counts as 1.
    if (auto sphere = target.getComponent<SphereCollider>()) {
        r = target.transform().lossyScale().x * sphere->radius();
        return cCalc::GetFloorPos(camera, target.transform().transformPoint(sphere->center()));
    }
    // With listed set, an object named ColliderPos borrows the collider of its parent, sphere
    // before box. The scan for newcomers passes false and measures such an object as a bare point
    // of radius 0.
    if (listed && target.name() == "ColliderPos") {
        Transform* parent = target.transform().parent();
        if (!parent) return Vector3();
        if (auto sphere = parent->gameObject().getComponent<SphereCollider>()) {
            r = sphere->radius();
            return cCalc::GetFloorPos(camera, parent->transformPoint(sphere->center()));
        }
        if (auto box = parent->gameObject().getComponent<BoxCollider>()) {
            // A box is treated as a circle of half its x size: 3 wide gives radius 1.5.
            r = box->size().x * 0.5f;
            return cCalc::GetFloorPos(camera, parent->transformPoint(box->center()));
        }
        return Vector3();
    }
    r = 0;
    return cCalc::GetFloorPos(camera, target.transform().position());
}

// Runs until the marker is gone. The waits come first because the setup reads the bullet manager's
// launch bases and pattern indices, which may not be filled yet.
Routine mbPlayerActionBase::SamuraiAction() {
    co_await until([] {
        Ref<mbBulletMan> bman(mbBulletMan::Instance());
        return bman && !bman->m_BulletLaunchBase.empty();
    });
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    auto pm = m_PlayerMan;
    if (!bman || !pm || !pm->m_Param || !pm->SAMURAI) co_return;
    inNum = 0;
    inTime.assign(TARGET_UNIT, 0.0f);
    inTarget.assign(TARGET_UNIT, nullptr);
    RangeTest range;
    range.camera = cCalc::GetMainCamera(false);
    int playIndex = pm->m_PlayIndex;
    int level = pm->m_ShotClass[std::clamp(playIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    // A level outside m_PatIndex keeps the routine waiting here instead of being used as an index.
    co_await until([bman, level] {
        return bman && level >= 0 && level < static_cast<int>(bman->m_PatIndex.size()) &&
               bman->m_PatIndex[level] >= 0;
    });
    const auto& samurai = *pm->SAMURAI;
    bool iaido = cCalc::CheckPlayerShot(pm->m_Param->shotKind, samurai.COMMON_ID);

    auto org = bman->GetShotOrg(SAMURAI_IAI1C, 0);
    if (!org) co_return;
    auto effectLayer = SkillKit::EFFECT_LAYER < static_cast<int>(bman->m_LayersObj.size())
                           ? bman->m_LayersObj[SkillKit::EFFECT_LAYER]
                           : Ref<GameObject>();
    m_SamuraiRangeObj = instantiate(*org, bman->m_PlayerPos, Quaternion::identity(),
                                    effectLayer ? &effectLayer->transform() : nullptr);
    if (!m_SamuraiRangeObj) co_return;
    // The marker rides on the unit and goes with it.
    auto follow = m_SamuraiRangeObj->addComponent<mbFollow>();
    follow->m_TargetObj = bman->m_PlayerObj;
    follow->m_OffsetPos = Vector3(0, 0.1f, samurai.IAI_OFFSET_Z);
    follow->StartAndUpdate();

    // Both ranges go through SetParam2 before anything is derived from them, so the marker and the
    // hit test start from the same values.
    range.range2 = pm->m_Param->range2;
    range.range3 = pm->m_Param->range3;
    SetParam2(range.range2, SOP2_RANGE2, level);
    SetParam2(range.range3, SOP2_RANGE3, level);
    // The marker scale is a fifth of the range, so range3 5 gives x scale 1. IAI_OFFSET_RANGE is
    // added only afterwards: it changes the tested ellipse but not the drawn marker.
    m_SamuraiRangeScale = Vector3(range.range3 * 0.2f, 1, range.range2 * 0.2f);
    range.range2 += samurai.IAI_OFFSET_RANGE;
    range.range3 += samurai.IAI_OFFSET_RANGE;
    if (auto anim = m_SamuraiRangeObj->getComponentInChildren<Animator>(true)) anim->setTrigger("Full");

    auto samuraiArea = kSamuraiAreaLayer < static_cast<int>(bman->m_LayersObj.size())
                           ? bman->m_LayersObj[kSamuraiAreaLayer]
                           : Ref<GameObject>();
    for (;;) {
        // The frame wait stands at the head of the loop so that the continue below also passes
        // through it; otherwise an inactive unit would spin without yielding.
        co_await nextFrame();
        auto marker = m_SamuraiRangeObj;
        if (!marker) co_return;
        bool active = pm->m_HP != 0 && pm->m_PlayIndex == playIndex && !CheckBusy();
        // While the unit is down, not the one in play or busy, the marker is hidden by a zero
        // scale and the aim is reset. The motion count still runs down, but the target list and
        // its times are kept.
        if (!active) {
            marker->transform().setLocalScale(Vector3());
            if (m_SamuraiMotionCount > 0)
                m_SamuraiMotionCount = std::max(m_SamuraiMotionCount - frameTime(), 0.0f);
            m_TargetAngle = 0;
            m_SamuraiActionBusy = m_SamuraiShotOk = false;
            continue;
        }
        Transform* parent = transform().parent();
        // While the parent carries this skill component, the marker's scale is left as it stands.
        if (!parent || !componentByName(parent->gameObject(), "Braxo.Play.mbPlayerSkill100"))
            marker->transform().setLocalScale(m_SamuraiRangeScale);
        if (iaido)
            updateIaiTargets(range.f = cCalc::GetFloorPos(range.camera, marker->transform().position()),
                             range.range2, range.range3, range.camera, samuraiArea);
        if (m_SamuraiMotionCount > 0)
            m_SamuraiMotionCount = std::max(m_SamuraiMotionCount - frameTime(), 0.0f);
    }
}

// Candidates come only from targets already listed by an earlier call, so a newcomer can be aimed
// at from the next call on at the earliest.
void mbPlayerActionBase::updateIaiTargets(Vector3 f, float range2, float range3, const Ref<Camera>& camera,
                                          const Ref<GameObject>& samuraiArea) {
    auto* pm = m_PlayerMan.get();
    auto* bman = m_BulletMan.get();
    RangeTest range{f, range2, range3, camera};
    GM::eElement element = GetElement();
    auto lifeOf = [&](GameObject& target) -> int64_t {
        auto root = mbInfo::GetRootObject(&target);
        if (root) {
            auto gimmick = root->getComponent<mbGimmickActionBase>();
            if (!gimmick) return cCalc::GetHP(root);
            if (gimmick->m_ActionTypeId == kBonfire) {
                // A bonfire counts for Aqua while it has health left and for Flame while it is
                // below full life; other elements get 0 and never list it for a strike.
                if (element == GM::eElement::Aqua && gimmick->m_Health > 0) return 1;
                if (element == GM::eElement::Flame && gimmick->m_Health < gimmick->m_Life) return 1;
                return 0;
            }
            if (gimmick->m_ActionTypeId == kIceWall) {
                const auto& rates = pm->GIMMICK ? pm->GIMMICK->ICE_WALL_ATTACK_RATE : std::vector<float>{};
                size_t e = static_cast<size_t>(element);
                // An ice wall counts only if it still stands and the unit's element has a positive
                // attack rate; an element beyond the rate table gives 0.
                return gimmick->m_Health > 0 && e < rates.size() && rates[e] > 0 ? 1 : 0;
            }
            return cCalc::GetHP(root);
        }
        // A breakable bullet stands behind a reference object under the Samurai area: its life is
        // that of the bullet's work record.
        if (auto refer = target.getComponent<mbRefer>(); refer && refer->m_Target)
            if (auto bullets = refer->m_Target->getComponent<mbBulletBase>()) {
                const size_t index = static_cast<size_t>(std::max(refer->m_Index, 0));
                if (index < bullets->m_BulletWork.size()) return bullets->m_BulletWork[index].m_Life;
            }
        return 0;
    };

    int candidate = -1;
    float longest = 0;
    float r = 0;
    int i = 0;
    int count = std::min(inNum, static_cast<int>(inTarget.size()));
    for (int slot = 0; slot < count; ++slot) {
        auto target = inTarget[slot];
        if (!target) continue;
        Vector3 p = targetPoint(*target, camera, r, true);
        float e = range.value(p, r);
        if (lifeOf(*target) <= 0 || e >= 1) continue;
        float time = inTime[slot] + frameTime();
        // The strict comparison leaves a tie with the earlier slot. The candidate is stored as i,
        // the index after compaction, not as slot.
        if (time > longest) {
            longest = time;
            candidate = i;
        }
        // i never passes slot, so moving an entry forward cannot overwrite one that is still to be
        // read.
        inTarget[i] = target;
        inTime[i] = time;
        ++i;
    }
    for (int k = i; k < count; ++k) inTarget[k] = nullptr;
    hitInTarget = candidate;
    inNum = i;

    for (auto& t : cCalc::GetAliveTarget(kAliveEverything, 0)) {
        if (!t) continue;
        GameObject& target = *t;
        float rr = 0;
        Vector3 p = targetPoint(target, camera, rr, false);
        if (range.value(p, rr) >= 1) continue;
        bool listed = false;
        for (int k = 0; k < inNum; ++k)
            if (inTarget[k] == t) listed = true;
        if (listed) continue;
        Transform* parent = target.transform().parent();
        if (!mbInfo::GetRootObject(&target) && !(samuraiArea && parent == &samuraiArea->transform()))
            continue;
        // The arrays grow together by 64, so a 65th target raises both to 128 entries.
        if (inNum >= static_cast<int>(inTarget.size())) {
            inTarget.resize(inTarget.size() + TARGET_UNIT);
            inTime.resize(inTime.size() + TARGET_UNIT, 0.0f);
        }
        inTarget[inNum] = t;
        // Starting above 0 lets the target win the comparison with longest even if the next frame
        // time is 0.
        inTime[inNum] = 0.01f;
        ++inNum;
    }

    if (hitInTarget < 0) {
        m_TargetAngle = 0;
        m_SamuraiActionBusy = m_SamuraiShotOk = false;
        return;
    }
    float rt = 0;
    Vector3 v =
        targetPoint(*inTarget[hitInTarget], camera, rt, true) - (bman ? bman->m_PlayerPos : Vector3());
    // Turns the direction into degrees measured from +z towards +x, then brings it into 0 to 360.
    // A target along +x gives 90, one along +z gives 0, and one along -x gives -90, which becomes
    // 270.
    float angle = std::atan2(v.z, v.x) * -57.29578f + 90;
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;
    m_TargetAngle = angle;
    // Once set, the flag stays until the target is lost or the unit turns inactive. The difference
    // is wrapped to the short way round: target 350 and rotation 10 give 340, then -20, which is
    // within a limit of 60.
    if (!m_SamuraiShotOk) {
        float d = m_TargetAngle - GetRotateAngle();
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        float limit = pm->SAMURAI ? pm->SAMURAI->IAI_SHOT_ANGLE : 60;
        if (-limit < d && d < limit) m_SamuraiShotOk = true;
    }
    m_SamuraiActionBusy = true;
}

}  // namespace Braxo::Play
