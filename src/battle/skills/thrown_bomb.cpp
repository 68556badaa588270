/*
 * Carries a bomb from the throw to its burst for two skills. A throw writes speed and lifetime
 * into a launch base, launches a bullet and then watches that one bullet frame by frame through
 * sLaunchedBullet; the last position seen goes to BombKit::Burst. mbPlayerSkill017 starts three
 * such routines together and destroys itself once each has reported to Done. mbPlayerSkill018
 * stays, keeps a cursor marker and starts one throw for each Launch(), aimed by the cursor's
 * position.
 */
#include "battle/skills/thrown_bomb.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_09.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/particle_helpers.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/aim_marker.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"

namespace Braxo::Play {

namespace {

// Keeps the burst's area and effect at a positive size when the radius parameter is zero or
// negative.
constexpr float kLeastRadius = 0.01f;

}  // namespace

namespace BombKit {

// The values are copied once, so a count or index that `skill` changes later does not reach the
// companion.
void AddCompanion(mbPlayerSkillBase& skill) {
    auto companion = skill.object()->addComponent<mbPlayerSkillBase>();
    companion->m_SkillIcon = skill.m_SkillIcon;
    companion->m_SkillBusyCount = skill.m_SkillBusyCount;
    companion->m_AttackIndex = skill.m_AttackIndex;
}

// The explosion sound comes before the launch and is heard even when nothing is launched and the
// result is null.
Ref<GameObject> Burst(Vector3 p, int burstBaseId, const std::function<void(mbBulletBundle09&)>& settings) {
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_STICKYBOMB_explosion);
    auto burst = SkillKit::launchAt(p, burstBaseId, 0, SkillKit::unitElement(), SkillKit::playIndex());
    if (!burst) return nullptr;
    const float r = std::max(SkillKit::actionParam(1), kLeastRadius);
    if (auto area = burst->getComponentInChildren<mbBulletBundle09>(true)) {
        area->m_BombRadius = r;
        // Runs after the radius is set, so a caller's settings have the last word on the area; an
        // empty function is skipped.
        if (settings) settings(*area);
    }
    // The effect is scaled by the diameter: a radius parameter of 1.5 gives a damage radius of 1.5
    // and a scale of 3, a parameter of 0 gives 0.01 and 0.02.
    if (auto scale = burst->getComponentInChildren<Eff_ParticleScale>(true)) scale->_effScale = 2 * r;
    burst->transform().setPosition(p);
    SkillKit::tintElement(burst, SkillKit::unitElement(), false);
    SkillKit::tagSkillInfo(burst, true);
    return burst;
}

// With no interval given, the area keeps the damage interval it was launched with.
Ref<GameObject> Burst(Vector3 p, int burstBaseId, std::optional<float> interval) {
    return Burst(p, burstBaseId, [interval](mbBulletBundle09& area) {
        if (interval) area.m_DamageInterval = *interval;
    });
}

void LaunchEffect(const Ref<mbPlayerActionBase>& actionBase, int id, float life) {
    if (actionBase) SkillKit::showEffectOn(id, life, actionBase->gameObject());
}

// Has to be called right after the launch, as it takes the newest slot: m_EmitNum = 4 means slot
// 3. An index outside m_BulletWork becomes -1, which makes Alive() false from the start.
sLaunchedBullet sLaunchedBullet::Of(const Ref<GameObject>& launched) {
    sLaunchedBullet b;
    if (!launched) return b;
    b.container = launched->getComponentInChildren<mbBulletBase>(true);
    if (!b.container) return b;
    b.slot = b.container->m_EmitNum - 1;
    if (b.slot >= 0 && b.slot < static_cast<int>(b.container->m_BulletWork.size()))
        b.serial = b.container->m_BulletWork[static_cast<size_t>(b.slot)].m_SerialNo;
    else
        b.slot = -1;
    return b;
}

// Both arrays are checked because Position() and Moving() index m_Particles on the strength of
// this answer. A reused slot fails on the serial number, a fading bullet on m_Fade.
bool sLaunchedBullet::Alive() const {
    if (!container || slot < 0) return false;
    const auto& c = *container;
    if (slot >= static_cast<int>(c.m_BulletWork.size()) || slot >= static_cast<int>(c.m_Particles.size()))
        return false;
    const auto& work = c.m_BulletWork[static_cast<size_t>(slot)];
    return work.m_SerialNo == serial && work.m_Fade == 0;
}

std::optional<Vector3> sLaunchedBullet::Position() const {
    if (!Alive()) return std::nullopt;
    return container->m_Particles[static_cast<size_t>(slot)].position;
}

// False for a bullet at rest and for one that is gone, so a loop on Moving() ends in both cases.
bool sLaunchedBullet::Moving() const {
    if (!Alive()) return false;
    const Vector3 v = container->m_Particles[static_cast<size_t>(slot)].velocity;
    return v.x != 0 || v.y != 0 || v.z != 0;
}

}  // namespace BombKit

void mbPlayerSkill017::describe(Type<mbPlayerSkill017>& type) {
    type.link("m_Bman", &mbPlayerSkill017::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill017::m_ActionBase);
    type.field("m_LaunchPosition", &mbPlayerSkill017::m_LaunchPosition);
    type.field("m_LaunchAngle", &mbPlayerSkill017::m_LaunchAngle);
}

void mbPlayerSkill017::FirstFrame() {
    BombKit::AddCompanion(*this);
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    // Cleared before any throw starts: a flag left true would count as a finished throw and let
    // Done() destroy the skill while bombs are still in flight.
    m_Done = {};
    const float between = SkillKit::actionParam(3);
    for (int k = 0; k < BOMB_NUM; ++k) {
        m_Done[static_cast<size_t>(k)] = false;
        // With 20 between neighbours the three throws get the angles -20, 0 and 20.
        startRoutine(LaunchBom(FanAngle(k, between), k));
    }
    const cHunterEigenvalue& h = HunterTable();
    StandardSetUp(h.THROWING_BOMB_WAIT_SHOT, h.THROWING_BOMB_COOL_DOWN_TIME);
    BaseFirstFrame();
}

void mbPlayerSkill017::CreateLaunchEffect() {
    BombKit::LaunchEffect(m_ActionBase, SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
}

Routine mbPlayerSkill017::LaunchBom(float launchAngle, int idx) {
    m_LaunchPosition = (m_Bman ? m_Bman->m_PlayerPos : Vector3()) + SkillKit::kThrowAhead;
    // m_LaunchPosition is shared by the three routines and overwritten by each; the local copy
    // keeps this throw's own starting point across the waits.
    const Vector3 start = m_LaunchPosition;
    const float speed = SkillKit::actionParam(0);
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_LaunchSpeed = speed;
        // Lifetime is distance over speed: a parameter 2 of 12 at speed 6 gives 2 seconds. A speed
        // of 0 or less takes the fixed life instead, which also avoids dividing by zero.
        base->m_LifeTime = speed > 0 ? SkillKit::actionParam(2) / speed : ENDLESS_LIFE;
    }
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    auto bomb = SkillKit::launchAt(start, BULLET_LAUNCH_BASE_ID, launchAngle, element, SkillKit::playIndex());
    CreateLaunchEffect();
    SkillKit::tintElement(bomb, element, true);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_STICKYBOMB_shot);
    // The watch follows the bullet this throw made, from the point it was thrown from; a throw that
    // made none bursts there at once.
    const auto launched = BombKit::sLaunchedBullet::Of(bomb);
    Vector3 p = start;
    while (launched.Moving()) {
        // Moving() has just confirmed the bullet and nothing runs in between, so Position() holds
        // a value here. p keeps the last point seen in motion, since a vanished bullet has no
        // position to ask for.
        p = *launched.Position();
        co_await nextFrame();
    }
    BombKit::Burst(p, BOMB_LAUNCH_BASE_ID, HunterTable().THROWING_BOMB_DAMAGE_INTERVAL);
    Done(idx);
}

// Each throw reports once with its own index, in whatever order they burst; the last one to report
// finds all flags set and removes the skill.
void mbPlayerSkill017::Done(int idx) {
    m_Done[static_cast<size_t>(idx)] = true;
    for (bool done : m_Done)
        if (!done) return;
    destroy(Ref<Component>(this));
}

void mbPlayerSkill018::describe(Type<mbPlayerSkill018>& type) {
    type.link("m_Bman", &mbPlayerSkill018::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill018::m_ActionBase);
    type.field("m_LaunchAngle", &mbPlayerSkill018::m_LaunchAngle);
    type.link("m_CursorObj", &mbPlayerSkill018::m_CursorObj);
}

// Only the cursor starts here; no bomb is thrown until Launch() is called.
void mbPlayerSkill018::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(CursorAction());
    BaseFirstFrame();
}

void mbPlayerSkill018::CreateLaunchEffect() {
    BombKit::LaunchEffect(m_ActionBase, SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
}

// The marker is itself a launched bullet, given speed 0 and a very long life so that it neither
// flies off nor runs out. Without a unit m_CursorObj stays empty, and LaunchBom() waits for it.
Routine mbPlayerSkill018::CursorAction() {
    return SkillKit::KeepMarker<EFf_AimBomb>(this, &m_CursorObj, [this] {
        if (auto* base = SkillKit::launchBase(MARKER_LAUNCH_BASE_ID)) {
            base->m_LaunchSpeed = 0;
            base->m_LifeTime = CURSOR_LIFE;
        }
        m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
        auto unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
        m_CursorObj = unit
                          ? SkillKit::launchOn(*unit, MARKER_LAUNCH_BASE_ID, 0, SkillKit::unitElement(), 0, 0)
                          : Ref<GameObject>();
        // LaunchBom() takes the same launch offset off again, so while the cursor holds this place
        // the bomb's flight is parameter 0 long: with parameter 0 = 6 and an offset of 1, the
        // cursor is 7 ahead and the bomb flies from 1 to 7.
        if (auto follow = SkillKit::first<mbFollow>(m_CursorObj))
            follow->m_OffsetPos.z = SkillKit::actionParam(0) + HunterTable().BOMB_THROWING_LAUNCH_POSZ;
    });
}

// The references are fetched again at each use, before LaunchBom() reads them. The busy time runs
// as a routine of its own and is not held up by the wait for the cursor.
void mbPlayerSkill018::Launch() {
    BombKit::AddCompanion(*this);
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchBom());
    startRoutine(BusyAction());
}

Routine mbPlayerSkill018::BusyAction() {
    const cHunterEigenvalue& h = HunterTable();
    return BusyFor(h.BOMB_THROWING_WAIT_SHOT, h.BOMB_THROWING_COOL_DOWN_TIME);
}

Routine mbPlayerSkill018::LaunchBom() {
    co_await until([this] { return static_cast<bool>(m_CursorObj); });
    const cHunterEigenvalue& h = HunterTable();
    auto unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    // The unit is looked up after the wait above; if it is gone, the use ends with no bomb and no
    // burst.
    if (!unit) co_return;
    const Vector3 u = unit->transform().position();
    const float d0 = h.BOMB_THROWING_LAUNCH_POSZ;
    const Vector3 c = m_CursorObj->transform().position();
    // A move time of 0 would make the speed endless; the least time keeps it finite.
    const float moveTime = std::max(h.BOMB_THROWING_MOVE_TIME, LEAST_MOVE_TIME);
    // The speed covers the z distance in exactly moveTime: cursor 7 ahead, offset 1 and a move
    // time of 0.5 give (7 - 1) / 0.5 = 12.
    const float speed = (c.z - u.z - d0) / moveTime;
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_LaunchSpeed = speed;
        base->m_LifeTime = moveTime;
    }
    const Vector3 start = u + Vector3(0, 0, d0);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    auto bomb = SkillKit::launchAt(start, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
    CreateLaunchEffect();
    SkillKit::tintElement(bomb, element, true);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_STICKYBOMB_shot);
    // The watch follows the bullet this throw made; without one the burst comes where it started.
    const auto launched = BombKit::sLaunchedBullet::Of(bomb);
    Vector3 p = start;
    // The watch runs on time, not on movement, so a bullet that ends early still bursts at the
    // planned moment, at its last known place. moveTime is at least 0.01, so there is at least one
    // pass: a frame of 0.016 ends the loop after it.
    for (float t = moveTime; t > 0;) {
        t -= SkillKit::frameTime();
        if (auto at = launched.Position()) p = *at;
        co_await nextFrame();
    }
    // Only x and z come from the bullet; the height is fixed.
    BombKit::Burst(Vector3(p.x, BOMB_POS_Y, p.z), BOMB_LAUNCH_BASE_ID, std::nullopt);
}

}  // namespace Braxo::Play
