/*
 * Swings up to four flames from side to side around the unit. onStart calls readLayout for
 * offsets, speeds and ranges, then setBombParameter for the times that follow from them, and only
 * then launches the flames into m_Objects. moveAction starts one moveAction2 per flame to turn it,
 * while skillAction waits out m_BombTime and removes the component. Flames 0 and 1 use the first
 * set of speed, length and range, flames 2 and 3 the second.
 */
#include "battle/controller/player_bomb_009.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/follow.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {
// Number of swings across the range in one bomb; the busy time, the flame duration and the end of
// moveAction2 all rest on it.
constexpr int kHalfSweeps = 4;
constexpr int kMaxFlames = 4;
}  // namespace

void mbPlayerBomb009::describe(Type<mbPlayerBomb009>& type) {
    type.field("m_RotateSpeed", &mbPlayerBomb009::m_RotateSpeed);
    type.field("m_FlameLength", &mbPlayerBomb009::m_FlameLength);
    type.field("m_RotateRange", &mbPlayerBomb009::m_RotateRange);
}

// Parameters 0 to 2 are speed, length and range, 3 is the number of flames, 4 to 7 hold an x, z
// offset for each pair, and 8 to 10 are the second set's speed, length and range.
void mbPlayerBomb009::readLayout() {
    auto pm = mbPlayerMan::Instance();
    float defX = pm && pm->WIZARD ? pm->WIZARD->DANCE_OF_FLAME_POS_X : 1;
    float defZ = pm && pm->WIZARD ? pm->WIZARD->DANCE_OF_FLAME_POS_Z : 1;
    // A swing speed of 0 would make the sweep endless; the built-in speed stays then.
    if (bombParam(0) != 0) m_RotateSpeed = bombParam(0);
    m_FlameLength = bombParam(1);
    m_RotateRange = bombParam(2);
    int count = bombParamCount();
    m_numFire = static_cast<int>(bombParam(3));
    // One offset needs parameters 4 and 5, so a list shorter than six falls back to two flames at
    // the default offsets.
    if (m_numFire < 1 || count < 6) {
        m_numFire = 2;
        m_OffsetPos[0] = Vector3(-defX, 0, defZ);
        m_OffsetPos[1] = Vector3(defX, 0, defZ);
    } else if (m_numFire == 1) {
        m_OffsetPos[0] = Vector3(bombParam(4), 0, bombParam(5));
    } else {
        // The offset list has room for two pairs.
        m_numFire = std::min(m_numFire, kMaxFlames);
        // Even slots lie on the -x side and odd ones on the +x side, which matches the mirrored
        // swing in moveAction2.
        m_OffsetPos[0] = Vector3(-bombParam(4), 0, bombParam(5));
        m_OffsetPos[1] = Vector3(bombParam(4), 0, bombParam(5));
        m_OffsetPos[2] = Vector3(-bombParam(6), 0, bombParam(7));
        m_OffsetPos[3] = Vector3(bombParam(6), 0, bombParam(7));
        if (m_numFire == 4) {
            // The second set ends at parameter 10, so it is read only if all eleven are there;
            // otherwise the second pair copies the first.
            if (count >= 11) {
                if (bombParam(8) != 0) m_RotateSpeed2 = bombParam(8);
                m_FlameLength2 = bombParam(9);
                m_RotateRange2 = bombParam(10);
            } else {
                m_RotateSpeed2 = m_RotateSpeed;
                m_FlameLength2 = m_FlameLength;
                m_RotateRange2 = m_RotateRange;
            }
        }
    }
}

void mbPlayerBomb009::setBombParameter() {
    // Time for all swings: a range of 60 at speed 120 gives 60 * 4 / 120 = 2 seconds. A speed of 0
    // yields 0 instead of a division by zero.
    auto sweep = [](float range, float speed) { return speed != 0 ? range * kHalfSweeps / speed : 0.0f; };
    float busy = sweep(m_RotateRange, m_RotateSpeed);
    // The two pairs may take different times, and the bomb stays busy for the slower one.
    if (m_numFire == 4) busy = std::max(busy, sweep(m_RotateRange2, m_RotateSpeed2));
    m_BombBusyCount = busy;
    // One second longer than the swings; the flames' life time and skillAction both use it.
    m_BombTime = busy + 1;
}

void mbPlayerBomb009::onStart() {
    auto pm = mbPlayerMan::Instance();
    m_entrymanager = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_bulletManager = mbBulletMan::Instance();
    if (!m_entrymanager || !m_bulletManager || !pm) {
        removeSelf();
        return;
    }
    readLayout();
    m_Objects.assign(m_numFire, nullptr);
    setBombParameter();
    auto& bman = *m_bulletManager;
    int i = bombBase(BULLET_LAUNCH_BASE_ID);
    if (i >= 0 && i < static_cast<int>(bman.m_BulletLaunchBase.size())) {
        auto& base = *bman.m_BulletLaunchBase[i];
        // Written to the launch base before the launches that use it. A launch speed of 0 leaves
        // the movement to the follow offset and the rotation.
        base.m_LifeTime = m_BombTime;
        base.m_LaunchSpeed = 0;
        base.m_HitFrequency = pm->WIZARD ? pm->WIZARD->DANCE_OF_FLAME_DAMAGE_INTERVAL : 0.3f;
    }
    auto collider = pm->GetShotCollider(bman.m_PlayerObj);
    int attribute = static_cast<int>(unitElement()) - 1;
    for (int j = 0; j < m_numFire && collider; ++j) {
        auto flame = bman.LaunchBullet(*collider, i, 0, attribute, mbBulletMan::eBulletType::PLAYER_SHOT, 0,
                                       playIndex(), static_cast<int>(eAttackType::BOMB), 0, 0);
        if (!flame) continue;
        bool second = j >= 2;
        float range = second ? m_RotateRange2 : m_RotateRange;
        float speed = second ? m_RotateSpeed2 : m_RotateSpeed;
        if (auto follow = flame->getComponentInChildren<mbFollow>(true)) follow->m_OffsetPos = m_OffsetPos[j];
        if (auto fire = flame->getComponentInChildren<Eff_FireDance>(true)) {
            // The length is a percentage: 150 becomes 1.5.
            fire->_lifeTime = (second ? m_FlameLength2 : m_FlameLength) * 0.01f;
            fire->_durationTime = range * kHalfSweeps / speed;
        }
        claimSkillInfo(*flame, playIndex());
        EffectKit::TintWithUnitElement(*flame);
        // The same angle moveAction2 gives at timer 0, so the flame does not jump when the swing
        // begins.
        flame->transform().setLocalEulerAngles(Vector3(0, (j % 2 == 0 ? -range : range) / 2, 0));
        m_Objects[j] = flame;
    }
    makeUnitInvincible(m_BombBusyCount);
    startRoutine(moveAction());
    startRoutine(skillAction());
}

Routine mbPlayerBomb009::moveAction() {
    // Time of a single swing; a range of 60 at speed 120 takes 0.5 seconds.
    float T = m_RotateSpeed != 0 ? m_RotateRange / m_RotateSpeed : 0;
    while (hudTutorialPaused()) co_await nextFrame();
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_FLAMEDANCE_shot_loop, true);
    startRoutine(moveAction2(0, T, m_RotateRange));
    if (m_numFire >= 2) startRoutine(moveAction2(1, T, m_RotateRange));
    if (m_numFire == 4) {
        float T2 = m_RotateSpeed2 != 0 ? m_RotateRange2 / m_RotateSpeed2 : 0;
        startRoutine(moveAction2(2, T2, m_RotateRange2));
        startRoutine(moveAction2(3, T2, m_RotateRange2));
    }
    co_await seconds(m_BombBusyCount);
    stopLoop(m_AudioSource);
}

// Turns flame j through R degrees in T seconds, back and forth, until kHalfSweeps swings are done.
// With R = 60 and T = 0.5, a timer of 0.125 gives 60 * (-0.5 + 0.25) = -15 for an even flame and
// 15 for an odd one.
Routine mbPlayerBomb009::moveAction2(int j, float T, float R) {
    bool flipped = false;
    int sweep = 0;
    float timer = 0;
    for (;;) {
        timer += frameTime();
        while (timer > T) {
            // Flipping as the timer restarts keeps the motion continuous: a swing that ended at R
            // / 2 goes on from -(-R / 2), the same angle.
            flipped = !flipped;
            if (++sweep >= kHalfSweeps) co_return;
            // Dropping the excess limits this to one swing per frame, so with T = 0 the routine
            // still ends after four frames.
            timer = 0;
        }
        float angle = T > 0 ? R * (-0.5f + timer / T) : 0;
        if (j % 2 == 1) angle = -angle;
        if (flipped) angle = -angle;
        if (j < static_cast<int>(m_Objects.size()) && m_Objects[j])
            m_Objects[j]->transform().setLocalEulerAngles(Vector3(0, angle, 0));
        co_await nextFrame();
    }
}

Routine mbPlayerBomb009::skillAction() {
    co_await nextFrame();
    // Counts frame by frame and outlasts moveAction, whose wait is only m_BombBusyCount.
    for (float t = m_BombTime; t > 0; t -= frameTime()) co_await nextFrame();
    if (m_bombObj) destroy(m_bombObj);
    removeSelf();
}

// Stops the sound if the component is removed before moveAction has done so.
void mbPlayerBomb009::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
