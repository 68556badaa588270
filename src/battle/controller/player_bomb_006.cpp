/*
 * Runs a bomb in which drones spread out around the unit and fire together on a beat. onStart
 * turns the bomb parameters into offsets, creates a drone and a muzzle flash for each, and starts
 * three routines that share m_Objs and m_DeleteTime. DroneMoveAction places the drones,
 * LaunchAction fires from wherever they are, and DroneAction counts m_DeleteTime down. When that
 * reaches zero the firing stops, and DroneAction releases the drones and removes the component.
 * The slots of m_ObjsPos, m_Objs and m_MuzzleObjs belong together by index.
 */
#include "battle/controller/player_bomb_006.h"

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/hud/ui_man.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/map_entry.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {
constexpr float kDroneVanishDelay = 0.5f;
// Keeps the drones around after a normal end, so that the child switched on in DroneAction has
// time to show.
constexpr float kReleaseDelay = 1;
}  // namespace

// DroneAction overwrites m_DeleteTime with bombParam(1) when it starts, so a value set through
// this field does not decide the drone time.
void mbPlayerBomb006::describe(Type<mbPlayerBomb006>& type) {
    type.field("m_OffsetPos", &mbPlayerBomb006::m_OffsetPos);
    type.field("m_DeleteTime", &mbPlayerBomb006::m_DeleteTime);
}

// Takes p[2] as the number of drones and the values from p[3] on as one x, z pair for each two
// drones. Fewer than five values cannot hold a single pair, so two drones at -step and step are
// used then. With nine values and p[2] = 5, n drops to 4, and p[3] to p[6] give the four offsets.
std::vector<Vector2> mbPlayerBomb006::BuildLayout(const std::vector<float>& p, float step) {
    int count = static_cast<int>(p.size());
    if (count < 5) return {Vector2(-step, 0), Vector2(step, 0)};
    int n = std::clamp(static_cast<int>(p[2]), 2, 6);
    // Keeps the reads below inside the list: seven values with p[2] = 6 leave n = 4, whose last
    // read is p[6].
    if (count < n + 3) n = count - 3;
    // Drones come in mirrored pairs; an odd count drops its last drone.
    n -= n % 2;
    std::vector<Vector2> layout;
    for (int k = 0; k < n / 2; ++k) {
        float x = p[3 + 2 * k], z = p[4 + 2 * k];
        layout.emplace_back(-x, z);
        layout.emplace_back(x, z);
    }
    return layout;
}

void mbPlayerBomb006::onStart() {
    m_ActionBase = gameObject().getComponentInChildren<mbPlayerActionBase>(true);
    m_Bman = mbBulletMan::Instance();
    m_PlayerMan = mbPlayerMan::Instance();
    if (auto lp = gameObject().getComponentInChildren<mbLaunchPosition>(true);
        lp && !lp->m_PositionObject.empty() && lp->m_PositionObject[0])
        m_LaunchPosition = lp->m_PositionObject[0]->transform().position();
    m_LaunchAngle = 0;
    float t = bombParam(1);
    m_Elem = m_ActionBase ? m_ActionBase->GetElement() : GM::eElement::None;
    // Remembers the index the bomb was started with; DroneAction compares it with the current one
    // to notice a change.
    m_PlayerIndex = m_PlayerMan ? m_PlayerMan->m_PlayIndex : 0;
    m_Eman = Ref<mbEntryMan>(mbEntryMan::Instance());
    if (!m_Eman || !m_Bman) {
        removeSelf();
        return;
    }
    auto unit = m_Bman->m_PlayerObj;
    auto org = m_Eman->GetSkillOrg(SKILL_ID);
    auto* map = mbMapEntry::Instance();
    bool noShadow = map && map->m_NoShadow;
    if (org && unit && m_ActionBase) {
        float step = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER->DRONE_GENOCIDE_STEP_X : 3;
        m_ObjsPos = BuildLayout(
            m_PlayerMan && m_PlayerMan->m_Param ? m_PlayerMan->m_Param->bombParam : std::vector<float>(),
            step);
        // Filled with nulls up front, so a drone that cannot be created leaves its slot empty and
        // the other slots still match m_ObjsPos.
        m_Objs.assign(m_ObjsPos.size(), nullptr);
        m_MuzzleObjs.assign(m_ObjsPos.size(), nullptr);
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_set);
        Vector3 unitPos = m_Bman->m_PlayerPos;
        auto layer = layerContainer(SkillKit::PLAYER_SPECIAL_LAYER);
        for (size_t k = 0; k < m_Objs.size(); ++k) {
            auto drone = instantiate(*org, unitPos, Quaternion::identity());
            if (!drone) continue;
            if (layer) drone->transform().setParent(&layer->transform());
            if (noShadow)
                for (auto& r : drone->getComponentsInChildren<Renderer>(true))
                    if (r && r->gameObject().name() == "Shadow") destroy(r);
            // Halfway between the unit and the launch position shifted by m_OffsetPos. It has to
            // be set before the muzzle flash is launched, because that call takes the drone's
            // position.
            drone->transform().setPosition((m_LaunchPosition + unitPos + m_OffsetPos) * 0.5f);
            drone->transform().setRotation(Quaternion::identity());
            if (auto anim = drone->getComponentInChildren<Animator>(true)) anim->setTrigger(ANIM_ENTRY);
            m_MuzzleObjs[k] =
                m_Bman->LaunchBullet(drone->transform().position(), bombBase(MUZZLE_BASE_ID), 0,
                                     static_cast<int>(m_Elem) - 1, mbBulletMan::eBulletType::PLAYER_SHOT, 0,
                                     m_PlayerIndex, static_cast<int>(eAttackType::BOMB), 0, 0);
            // The muzzle flash rides on the drone's gun.
            if (m_MuzzleObjs[k])
                if (auto follow = m_MuzzleObjs[k]->getComponentInChildren<mbFollow>(true))
                    follow->m_TargetObj = findFirstNamed(*drone, "shotPosition");
            m_Objs[k] = drone;
        }
        // Started only once the lists are filled: DroneMoveAction would end at once on an empty
        // m_Objs.
        startRoutine(DroneAction());
        startRoutine(DroneMoveAction());
        startRoutine(LaunchAction());
    } else {
        // Without drones nothing would ever end the bomb: it would keep the unit busy for good.
        removeSelf();
    }
    makeUnitInvincible(t);
    m_BombBusyCount = t;
}

// Holds the drones at their offsets from the unit, whose position is read again each frame so that
// they follow it. The offsets grow from zero to full size with rate, which at the fallback speed
// of 8 takes 0.125 seconds. The y of an offset is a distance along z.
Routine mbPlayerBomb006::DroneMoveAction() {
    float lapTime = 0;
    float speed = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER->DRONE_GENOCIDE_START_SPEED : 8;
    while (!m_Objs.empty() && m_Objs[0]) {
        Vector3 p = m_Bman ? m_Bman->m_PlayerPos : Vector3();
        float rate = std::clamp(lapTime * speed, 0.0f, 1.0f);
        lapTime += frameTime();
        for (size_t k = 0; k < m_Objs.size() && k < m_ObjsPos.size(); ++k)
            if (m_Objs[k])
                m_Objs[k]->transform().setPosition(
                    Vector3(p.x + m_ObjsPos[k].x * rate, p.y, p.z + m_ObjsPos[k].y * rate));
        co_await nextFrame();
    }
}

Routine mbPlayerBomb006::LaunchAction() {
    while (hudTutorialPaused()) co_await nextFrame();
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_GENOCIDE_shot_loop, true);
    // The floor keeps a parameter of zero from asking for volleys with no time between them.
    float interval = std::max(bombParam(0), 0.01f);
    int i = bombBase(BULLET_LAUNCH_BASE_ID);
    auto bman = m_Bman;
    // The condition is evaluated against the live m_DeleteTime, so the countdown in DroneAction is
    // what normally ends the firing.
    co_await fireAtInterval(
        interval, [this] { return m_DeleteTime > 0 && m_PlayerMan && m_PlayerMan->m_HP != 0; },
        [this, bman, i](float waitStart) {
            if (!bman) return;
            std::vector<Vector3> positions;
            std::vector<Vector2> rates;
            // positions and rates grow together, one entry for each drone that is there, so an
            // empty slot cannot put them out of step.
            for (size_t k = 0; k < m_Objs.size(); ++k) {
                if (!m_Objs[k]) continue;
                positions.push_back(m_Objs[k]->transform().position());
                rates.emplace_back(1, 1);
                if (k < m_MuzzleObjs.size() && m_MuzzleObjs[k])
                    if (auto flash = m_MuzzleObjs[k]->getComponentInChildren<ParticleSystem>(true))
                        flash->emit(1);
            }
            if (positions.empty()) return;
            auto container =
                bman->LaunchBullets(nullptr, positions, rates, i, 0, static_cast<int>(m_Elem) - 1,
                                    mbBulletMan::eBulletType::PLAYER_SHOT, 0, m_PlayerIndex,
                                    static_cast<int>(eAttackType::BOMB), 0, waitStart);
            if (container) claimSkillInfo(*container, m_PlayerMan ? m_PlayerMan->m_PlayIndex : m_PlayerIndex);
        });
    stopLoop(m_AudioSource);
}

// Decides when the bomb ends. A changed play index removes the drones at once, HPAll below 1
// removes them after a short delay, and a countdown that runs out plays the release. A
// bombParam(1) of zero or less skips the loop and goes straight to the release.
Routine mbPlayerBomb006::DroneAction() {
    m_DeleteTime = bombParam(1);
    bool first = true;
    while (m_DeleteTime > 0) {
        // The early exits are tested from the second pass on, so the bomb gets through at least
        // one frame before either can end it.
        if (!first) {
            if (m_PlayerMan && m_PlayerMan->m_PlayIndex != m_PlayerIndex) {
                for (auto& o : m_MuzzleObjs) destroy(o);
                for (auto& o : m_Objs) destroy(o);
                removeSelf();
                co_return;
            }
            if (m_PlayerMan && m_PlayerMan->HPAll() < 1) {
                for (auto& o : m_MuzzleObjs) destroy(o, kDroneVanishDelay);
                for (auto& o : m_Objs) destroy(o, kDroneVanishDelay);
                removeSelf();
                co_return;
            }
        }
        first = false;
        m_DeleteTime -= frameTime();
        co_await nextFrame();
    }
    for (auto& drone : m_Objs) {
        if (!drone) continue;
        auto children = drone->transform().children();
        // Depends on the order of the drone's children: the first is hidden and the second shown
        // until the delayed destroy. The size checks let a drone with fewer children through.
        if (children.size() > 0) children[0]->gameObject().setActive(false);
        if (children.size() > 1) children[1]->gameObject().setActive(true);
        destroy(drone, kReleaseDelay);
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_release);
    removeSelf();
}

// LaunchAction stops the loop itself when the firing ends; this covers a component that goes away
// while the drones still fire.
void mbPlayerBomb006::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
