// Barriers around the unit: timed from its action skill, with their sounds.
#include "battle/bullets/barrier_bundles.h"

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/barriers.h"
#include "battle/effects/follow.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Reads the current unit's parameters afresh on each call. A missing player, missing parameters or
// an index past the end gives 0, so callers need no checks, but a duration read that way is 0
// seconds. Slot 0 is the duration and slot 1 the turning speed that bundle 19 uses.
float barrierActionParam(size_t k) {
    auto player = mbPlayerMan::Instance();
    if (!player || !player->Param()) return 0;
    const auto& p = player->Param()->actionParam;
    return k < p.size() ? p[k] : 0;
}

// The barrier rides on the unit; its look lasts `lifeTime` and turns at `rotation`.
void setUp(mbBulletBase& c, float lifeTime, float rotation) {
    auto* man = mbBulletMan::Instance();
    // Without a bullet manager the follow component keeps the target it already had.
    if (auto follow = c.getComponent<mbFollow>(); follow && man) follow->m_TargetObj = man->m_PlayerObj;
    if (auto barrier = c.getComponentInChildren<Eff_PlayerBarrier>(true)) {
        barrier->_lifeTime = lifeTime;
        barrier->_rotaSpeedo = rotation;
    }
}

// The skill's duration stretched by the unit's action-skill power.
float poweredDuration() {
    auto player = mbPlayerMan::Instance();
    const float rate =
        player ? player->GetCustomSkillRate(GM::eCustomSkillType::ASPower, player->PlayIndex()) : 0.0f;
    // The rate is a fraction added to 1: a duration of 8 with a rate of 0.25 gives 8 * 1.25 = 10
    // seconds.
    return barrierActionParam(0) * (1 + rate);
}

// A barrier whose unit has no life left goes with it.
void killWithTheUnit(mbBulletBase& c) {
    if (auto follow = c.getComponentInChildren<mbFollow>(true))
        follow->m_ChangeMode = mbFollow::eChangeMode::Kill;
}

// `loop` refers to the component's own field, not a local, so that onDestroy can reach the playing
// source if the object ends during the wait.
Routine barrierSounds(Ref<AudioSource>& loop, Sys::eSeId loopId) {
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_SHIELD_on);
    loop = Sys::cSe::Play(loopId, true);
    co_await seconds(barrierActionParam(0));
    if (auto* source = loop.get()) source->stop();
    loop.reset();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_SHIELD_off);
}

// Clearing the reference makes a second call harmless, as when the routine has already ended the
// sound before the object is destroyed.
void stopLoop(Ref<AudioSource>& loop) {
    if (auto* source = loop.get()) source->stop();
    loop.reset();
}

// Ages bullet 0 and ends the object FADE_TIME after its lifetime.
bool ageBarrier(mbBulletBase& c, bool& alive, float fadeTime) {
    // Without bullet work there is no age to count, so this function never ends such an object.
    if (c.m_BulletWork.empty()) return false;
    cBulletWork& w = c.m_BulletWork.front();
    w.m_Age += gameTime().deltaTime();
    // `alive` lets this pass once: the age keeps growing through the fade, and without the flag
    // each later frame would call destroy again. The caller therefore sees true on a single frame.
    if (alive && w.m_Age >= w.m_LifeTime) {
        alive = false;
        destroy(c.object(), fadeTime);
        return true;
    }
    return false;
}

}  // namespace

void mbBulletBundle19::describe(Type<mbBulletBundle19>&) {}
void mbBulletBundle20::describe(Type<mbBulletBundle20>&) {}
void mbBulletBundle21::describe(Type<mbBulletBundle21>&) {}

void mbBulletBundle19::Setup() {
    setUp(*this, poweredDuration(), barrierActionParam(1));
}
void mbBulletBundle20::Setup() {
    setUp(*this, poweredDuration(), 0);
}
// Unlike the other two, this barrier's look takes the plain duration, without the action-skill
// power.
void mbBulletBundle21::Setup() {
    setUp(*this, barrierActionParam(0), 0);
}

Routine mbBulletBundle19::SeAction() {
    co_await barrierSounds(m_audioSource, Sys::eSeId::PL_ACT_SHIELD_move_loop);
}
Routine mbBulletBundle20::SeAction() {
    co_await barrierSounds(m_audioSource, Sys::eSeId::PL_ACT_SHIELD_move_loop);
}
Routine mbBulletBundle21::SeAction() {
    co_await barrierSounds(m_audioSource, Sys::eSeId::PL_ACT_SHIELD_reflect_loop);
}

void mbBulletBundle19::onStart() {
    StartBase();
    killWithTheUnit(*this);
    // The low byte of the serial number is the bullet's place in its volley. Only place 0 starts
    // the sounds: 0x0300 does, 0x0301 does not, so a volley plays one loop instead of several on
    // top of each other.
    if (!m_BulletWork.empty() && (m_BulletWork.front().m_SerialNo & 0xFF) == 0) startRoutine(SeAction());
    m_Alive = true;
}

void mbBulletBundle20::onStart() {
    StartBase();
    killWithTheUnit(*this);
    // Kept for onUpdate, which writes the shield's angle to it every frame.
    m_Barrier = getComponentInChildren<Eff_PlayerBarrier>(true);
    if (m_ShotType == eShotType::REVOLVE_SHIELD && !m_BulletWork.empty()) {
        // Bullet 1 of the volley is the main shield, the others its smaller companions.
        auto player = mbPlayerMan::Instance();
        const auto knight = player ? player->knight() : nullptr;
        const bool main = (m_BulletWork.front().m_SerialNo & 0xFF) == 1;
        // Without knight data the shield keeps its authored size and radius, and the main one
        // still sounds.
        if (knight) {
            const float scale = main ? knight->REVOLVE_SHIELD_MAIN_SCALE : knight->REVOLVE_SHIELD_SUB_SCALE;
            const float length =
                main ? knight->REVOLVE_SHIELD_MAIN_LENGTH : knight->REVOLVE_SHIELD_SUB_LENGTH;
            transform().setLocalScale(Vector3(scale, scale, scale));
            // The object's scale also enlarges the radius, so the length is divided by it first: a
            // length of 3 at scale 1.5 is stored as 2 and shows as 3. A scale of 0 is left out to
            // avoid dividing by zero.
            if (m_Barrier && scale != 0) m_Barrier->_radiusLingth = length / scale;
        }
        if (main) startRoutine(SeAction());
    } else {
        // Every other shot type sounds for each bullet, and so does a revolving shield that has no
        // bullet work to tell its place.
        startRoutine(SeAction());
    }
    m_Alive = true;
}

void mbBulletBundle21::onStart() {
    StartBase();
    killWithTheUnit(*this);
    startRoutine(SeAction());
    m_Alive = true;
}

void mbBulletBundle19::onUpdate() {
    UpdateBase();
    ageBarrier(*this, m_Alive, FADE_TIME);
}

void mbBulletBundle20::onUpdate() {
    UpdateBase();
    // The revolving shield turns with the unit's heading.
    if (auto* man = mbBulletMan::Instance();
        m_ShotType == eShotType::REVOLVE_SHIELD && m_Barrier && man && man->m_PlayerObj)
        if (auto unit = man->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>())
            m_Barrier->_baseAngle = unit->m_VelAngleLast;
    ageBarrier(*this, m_Alive, FADE_TIME);
}

// The "End" trigger fires once, on the frame the lifetime runs out, and the object then stays for
// FADE_TIME so the animation can be seen.
void mbBulletBundle21::onUpdate() {
    UpdateBase();
    // The reflecting barrier plays its end while its object lasts.
    if (ageBarrier(*this, m_Alive, FADE_TIME))
        if (auto barrier = getComponentInChildren<Eff_PlayerBarrier>(true))
            if (auto animator = barrier->getComponent<Animator>()) animator->setTrigger("End");
}

// The object can go before the sound routine finishes its wait, for example when its unit dies,
// and the loop must be stopped here or it would play on. Bullets that never started a sound hold
// an empty reference, and the call does nothing.
void mbBulletBundle19::onDestroy() {
    stopLoop(m_audioSource);
}
void mbBulletBundle20::onDestroy() {
    stopLoop(m_audioSource);
}
void mbBulletBundle21::onDestroy() {
    stopLoop(m_audioSource);
}

}  // namespace Braxo::Play
