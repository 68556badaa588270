/*
 * Builds a timed dome on the unit and takes it down again. LaunchAction drives the whole course:
 * it launches the dome, makes it follow the unit, gives it a collision shape from DomeSpheres,
 * sizes its look one frame later, waits out the effect and destroys the skill. SeAction runs
 * beside it so that the closing sound has its own timing. The dome and the looping sound are held
 * in members shared with onDestroy, which clears up when the skill is removed early; whichever
 * path runs first nulls them, so the other finds nothing left to do.
 */
#include "battle/skills/focus_mind.h"

#include <cmath>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr std::string_view kFocusMindAnchor = "Skill100";
constexpr std::string_view kColliderName = "collider";
constexpr float kDomeHeight = 0.1f;  // the dome sits just above the floor

}  // namespace

// The circle centred v along the long axis that just touches the ellipse has the squared radius a²
// - a²v² / (b² - a²), which holds up to v = b - e; there the radius is e = a² / b and the circle
// touches the tip. For half axes 3 and 5 with a step of 2, e is 1.8: one sphere of radius 3 at the
// centre, a pair of about 2.6 at ±2 and a pair of 1.8 at ±3.2.
std::vector<sDomeSphere> DomeSpheres(float rx, float rz, float step) {
    const float a = std::min(rx, rz);
    const float b = std::max(rx, rz);
    const bool alongZ = rz >= rx;
    auto at = [&](float v) { return alongZ ? Vector3(0, 0, v) : Vector3(v, 0, 0); };
    std::vector<sDomeSphere> spheres = {{Vector3(), a}};
    // Equal axes need just the centre sphere, and returning here keeps b² - a² from being 0 in the
    // division below.
    if (!(a < b)) return spheres;
    const float e = a * a / b;
    // With a step of 0 or less v would never reach the end of the axis and the loop would not
    // stop.
    if (step > 0) {
        for (int i = 1;; ++i) {
            const float v = step * static_cast<float>(i);
            if (!(v < b - e)) break;
            const float w = std::sqrt(std::max(a * a - a * a * v * v / (b * b - a * a), 0.0f));
            spheres.push_back({at(v), w});
            spheres.push_back({at(-v), w});
        }
    }
    spheres.push_back({at(b - e), e});
    spheres.push_back({at(-(b - e)), e});
    return spheres;
}

void mbPlayerSkill100::describe(Type<mbPlayerSkill100>& type) {
    type.link("m_DomeObj", &mbPlayerSkill100::m_DomeObj);
}

Routine mbPlayerSkill100::LaunchAction() {
    const cSamuraiEigenvalue& t = SamuraiTable();
    const GM::eElement atr = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    auto* party = SkillKit::playerMan();
    const float power =
        party ? party->GetCustomSkillRate(GM::eCustomSkillType::ASPower, party->PlayIndex()) : 0;
    // The custom skill rate lengthens the effect: 10 seconds with a rate of 0.2 last 12.
    const float effectTime = std::max(SkillKit::actionParam(0), SkillKit::kLeast) * (1 + power);
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID))
        base->m_HitFrequency = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    const Vector3 at = m_Bman ? m_Bman->m_PlayerPos : transform().position();
    auto anchor = SkillKit::launchAnchor(kFocusMindAnchor, at);
    m_DomeObj = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, atr, SkillKit::playIndex());

    Ref<GameObject> unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    auto controller =
        unit ? unit->getComponentInChildren<mbPlayerActionBase>(true) : Ref<mbPlayerActionBase>();
    // Without a controller the scale is zero, which leaves a single sphere of radius 0 and a look
    // scaled to nothing.
    const Vector3 rangeScale = controller ? controller->m_SamuraiRangeScale : Vector3();
    auto growing = SkillKit::first<Eff_XYScaleUPShot>(m_DomeObj);
    if (m_DomeObj) {
        if (auto follow = m_DomeObj->addComponent<mbFollow>()) {
            follow->m_TargetObj = unit;
            follow->m_OffsetPos = Vector3(0, kDomeHeight, t.IAI_OFFSET_Z);
        }
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_FOCUSMIND_barrier);
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_FOCUSMIND_barrier_loop, true);
    const float rx = rangeScale.x * t.PSYCHE_SCALE2;
    const float rz = rangeScale.z * t.PSYCHE_SCALE2;
    if (m_DomeObj) {
        auto shape = GameObject::create(std::string(kColliderName), &m_DomeObj->transform());
        shape->transform().setLocalPosition(Vector3());
        for (const sDomeSphere& s : DomeSpheres(rx, rz, t.PSYCHE_COLLISION_STEP)) {
            auto sphere = shape->addComponent<SphereCollider>();
            sphere->setCenter(s.center);
            sphere->setRadius(s.radius);
            sphere->setTrigger(true);
        }
    }
    co_await nextFrame();

    // The growing look resets its scale when it starts, so the dome takes its size a frame later.
    if (growing) growing->transform().setLocalScale(rangeScale * t.PSYCHE_SCALE2);
    // Both waits count back from the end of the effect. With an effect of 12 and a PSYCHE_END_TIME
    // of 1, the End trigger fires after 11 seconds and the dome goes at 12. An effect shorter than
    // PSYCHE_END_TIME starts its end at once but still plays it in full.
    startRoutine(SeAction(Sys::eSeId::PL_ACT_FOCUSMIND_end, effectTime - t.PSYCHE_END_TIME2));
    co_await seconds(std::max(effectTime - t.PSYCHE_END_TIME, 0.0f));

    SkillKit::fireTrigger(m_DomeObj, "End");
    co_await seconds(t.PSYCHE_END_TIME);

    if (m_DomeObj) destroy(m_DomeObj);
    m_DomeObj = nullptr;
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
    destroy(Ref<Component>(this));
}

Routine mbPlayerSkill100::SeAction(Sys::eSeId se, float wait) {
    if (wait > 0)
        co_await seconds(wait);
    else
        co_await nextFrame();
    Sys::cSe::PlayOneShot(se);
}

void mbPlayerSkill100::onDestroy() {
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
    if (m_DomeObj) destroy(m_DomeObj);
    m_DomeObj = nullptr;
}

}  // namespace Braxo::Play
