/*
 * Runs two families of thrown weapons. A sweep cuts an arc into equal steps and launches one shot
 * per step, or a mirrored pair, from a circle around the unit; three free functions hold that
 * geometry and touch no state. A boomerang is launched and sized by ThrowOne, and the concrete
 * classes differ in how often their LaunchAction calls it. In both families FirstFrame starts the
 * routines, sets the busy and cool-down times and calls BaseFirstFrame last.
 */
#include "battle/skills/shuriken.h"

#include <cmath>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

constexpr float kDegToRad = 0.017453292f;
// Keeps the look and the collider radius derived from it above zero.
constexpr float kLeastScale = 0.01f;
constexpr std::string_view kShurikenAnchor = "Skill020";
constexpr std::string_view kShotName = "Shot";

}  // namespace

// Throw i of n runs from -range/2 to +range/2. With range 90 and n = 6, i = 0 gives -45, i = 3
// gives 0 and i = 6 gives 45. With n = 0 the single throw sits at the start of the arc.
sSweepThrow SweepThrow(int i, int n, float range, float radius) {
    const float start = -range / 2;
    const float a = n > 0 ? start + (static_cast<float>(i) / static_cast<float>(n)) * range : start;
    // The added 90 degrees put angle 0 on +z, straight ahead: the offset is then (0, 0, radius).
    // Negative angles fall on the +x side.
    const float theta = (a + 90) * kDegToRad;
    return {a, Vector3(std::cos(theta) * radius, 0, std::sin(theta) * radius)};
}

// Reflects across the z axis, so the angle and x change sign together; -45 on the +x side becomes
// 45 on the -x side.
sSweepThrow MirrorThrow(const sSweepThrow& t) {
    return {-t.angle, Vector3(-t.offset.x, t.offset.y, t.offset.z)};
}

// Counts whole intervals: 1.0 / 0.3 gives 3. A zero interval yields infinity or NaN, whose cast to
// int is undefined, hence the finite check.
int SweepSteps(float launchTime, float interval) {
    const float n = launchTime / interval;
    return std::isfinite(n) ? static_cast<int>(n) : 0;
}

void mbPlayerSkillSweep::describe(Type<mbPlayerSkillSweep>& type) {
    type.link("m_Bman", &mbPlayerSkillSweep::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkillSweep::m_ActionBase);
    type.field("m_BulletTargetAngleRange", &mbPlayerSkillSweep::m_BulletTargetAngleRange);
    type.field("m_LaunchTime", &mbPlayerSkillSweep::m_LaunchTime);
    type.field("m_LaunchInterval", &mbPlayerSkillSweep::m_LaunchInterval);
    type.field("m_LaunchPosZ", &mbPlayerSkillSweep::m_LaunchPosZ);
}

void mbPlayerSkillSweep::FirstFrame() {
    const sSweepTuning t = Tuning();
    // These fields are filled before LaunchAction is started, since it works from them and not
    // from the tuning record.
    m_BulletTargetAngleRange = t.range;
    m_LaunchInterval = std::max(t.interval, LEAST_INTERVAL);
    m_LaunchTime = t.launchTime;
    m_LaunchPosZ = t.posZ;
    m_WaitTime = t.waitTime;
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    StandardSetUp(t.waitShot, t.coolDownTime);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkillSweep::SkillAction() {
    SkillKit::showCastEffect(CastEffect(), LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkillSweep::LaunchAction() {
    while (SkillKit::tutorialPaused()) co_await nextFrame();
    const int n = SweepSteps(m_LaunchTime, m_LaunchInterval);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    const int base = LaunchBase();
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_DART_shot_loop, true);
    // The bound is inclusive, so n steps make n + 1 throws and both ends of the arc are covered: 6
    // steps throw 7 times.
    for (int i = 0; i <= n; ++i) {
        const sSweepThrow t = SweepThrow(i, n, m_BulletTargetAngleRange, m_LaunchPosZ);
        // Read anew for each throw, so the sweep follows a moving unit; the element was fixed
        // before the loop.
        const Vector3 unit = m_Bman ? m_Bman->m_PlayerPos : Vector3();
        SkillKit::launchAt(unit + t.offset, base, t.angle, element, SkillKit::playIndex());
        if (Mirrored()) {
            const sSweepThrow m = MirrorThrow(t);
            SkillKit::launchAt(unit + m.offset, base, m.angle, element, SkillKit::playIndex());
        }
        // No interval follows the last throw; the wait after the loop takes over, with the sound
        // still playing.
        if (i < n) co_await seconds(m_LaunchInterval);
    }
    co_await seconds(m_WaitTime);
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
}

// The sound loops, so it must also be stopped here in case the component goes before LaunchAction
// reaches its own stop. The null set there keeps a finished sweep from stopping it twice.
void mbPlayerSkillSweep::onDestroy() {
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
}

mbPlayerSkillSweep::sSweepTuning mbPlayerSkill019::Tuning() const {
    const cHunterEigenvalue& h = HunterTable();
    // The list is positional, so its order must follow the members of sSweepTuning.
    return {h.SHURIKEN_FIRE_RANGE_ANGLE, h.SHURIKEN_FIRE_LAUNCH_TIME, h.SHURIKEN_FIRE_LAUNCH_INTERVAL,
            h.SHURIKEN_FIRE_LAUNCH_POSZ, h.SHURIKEN_FIRE_WAIT_SHOT,   h.SHURIKEN_FIRE_COOL_DOWN_TIME,
            h.SHURIKEN_FIRE_WAIT_TIME};
}

void mbPlayerSkillBoomerang::describe(Type<mbPlayerSkillBoomerang>& type) {
    type.link("m_Bman", &mbPlayerSkillBoomerang::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkillBoomerang::m_ActionBase);
}

void mbPlayerSkillBoomerang::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    const cHunterEigenvalue& h = HunterTable();
    if (Rapid())
        StandardSetUp(h.RAPID_BOOMERANG_WAIT_SHOT, h.RAPID_BOOMERANG_COOL_DOWN_TIME);
    else
        StandardSetUp(h.BIG_BOOMERANG_WAIT_SHOT, h.BIG_BOOMERANG_COOL_DOWN_TIME);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkillBoomerang::SkillAction() {
    SkillKit::showCastEffect(CastEffect(), LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

void mbPlayerSkillBoomerang::ThrowOne() {
    // Looked up on every call, so each boomerang of a rapid series leaves from where the unit then
    // stands.
    const Vector3 at = m_Bman ? m_Bman->m_PlayerPos : Vector3();
    auto anchor = SkillKit::launchAnchor(kShurikenAnchor, at);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    auto boomerang = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
    if (auto look = SkillKit::first<Eff_BigShuriken>(boomerang)) {
        if (Rapid())
            if (auto shot = SkillKit::findNamed(boomerang, kShotName)) shot->setActive(false);
        look->_width = std::max(SkillKit::actionParam(0), 0.0f);
        look->_speed = std::max(SkillKit::actionParam(1), 0.0f);
        look->_scale = std::max(SkillKit::actionParam(2), kLeastScale);
        // Half the scale as radius makes the collider's diameter equal the scale: scale 3 gives
        // radius 1.5.
        for (auto& sphere : boomerang->getComponentsInChildren<SphereCollider>(true))
            sphere->setRadius(look->_scale * 0.5f);
    }
    Sys::cSe::PlayOneShot(Rapid() ? Sys::eSeId::PL_ACT_LDART_rapid_shot : Sys::eSeId::PL_ACT_LDART_shot);
}

Routine mbPlayerSkill020::LaunchAction() {
    co_await nextFrame();
    // The damage interval is set on the launch base before the throw that goes out through it.
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID))
        base->m_HitFrequency = HunterTable().BIG_BOOMERANG_DAMAGE_INTERVAL;
    ThrowOne();
}

Routine mbPlayerSkill032::LaunchAction() {
    co_await nextFrame();
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID))
        base->m_HitFrequency = HunterTable().RAPID_BOOMERANG_DAMAGE_INTERVAL;
    // Remembered so that the series ends once another unit is in play.
    const int owner = SkillKit::playIndex();
    // The count is compared as a float and read again on each pass: 4 gives four throws, 2.5 gives
    // three. A life of 0 also ends the series.
    for (int i = 0; static_cast<float>(i) < SkillKit::actionParam(3) && SkillKit::playIndex() == owner &&
                    SkillKit::unitHP() != 0;
         ++i) {
        ThrowOne();
        const float between = SkillKit::actionParam(4);
        // Without a positive gap the series still yields a frame after each throw, so the
        // boomerangs never leave all at once.
        if (between > 0)
            co_await seconds(between);
        else
            co_await nextFrame();
    }
    // Reached after the wait that follows the last throw, or at once when the loop never starts.
    destroy(Ref<Component>(this));
}

}  // namespace Braxo::Play
