/*
 * Throws cards one at a time, alternating between an area on the positive x side and one on the
 * negative. onStart reads the number and speed of the cards, works out the busy time and starts
 * LaunchAction. That routine aims each card, sets the speed on the launch base and launches it,
 * then waits for the first card to disappear before it removes the component.
 */
#include "battle/controller/player_bomb_008.h"

#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_bundle_24.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "core/debug.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {
// Upper bound on the wait for the first card, so a card that stays cannot keep the bomb alive
// forever.
constexpr float kCardWaitLimit = 10;
}

void mbPlayerBomb008::describe(Type<mbPlayerBomb008>& type) {
    type.field("m_DeathCardSpeed", &mbPlayerBomb008::m_DeathCardSpeed);
    type.field("m_SeStart", &mbPlayerBomb008::m_SeStart);
    type.field("m_LoopSeStart", &mbPlayerBomb008::m_LoopSeStart);
}

void mbPlayerBomb008::onStart() {
    m_PlayerMan = mbPlayerMan::Instance();
    float interval =
        m_PlayerMan && m_PlayerMan->WIZARD ? m_PlayerMan->WIZARD->DEATH_CARD_LAUNCH_INTERVAL : 0.1f;
    m_DeathCardSpeed = bombParam(1);
    m_BomLaunchNum = static_cast<int>(bombParam(0));
    // 20 cards at the fallback interval of 0.1 take 2 seconds. With the default sound times
    // m_LoopSeStop is then 2 - 0.4 = 1.6, and adding the 0.4 back makes the busy time 2 again.
    m_BomLaunchTime = bombParam(0) * interval;
    m_LoopSeStop = m_BomLaunchTime - (m_SeStart + m_LoopSeStart);
    m_BombBusyCount = m_LoopSeStop + (m_SeStart + m_LoopSeStart);
    m_Bman = mbBulletMan::Instance();
    m_Atr = static_cast<int>(unitElement()) - 1;
    startRoutine(LaunchAction());
    Sys::cLog::info("========== デスカード");
    makeUnitInvincible(m_SeStart + m_LoopSeStart + m_LoopSeStop);
}

Routine mbPlayerBomb008::LaunchAction() {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    auto pm = m_PlayerMan;
    if (!bman || !pm) {
        removeSelf();
        co_return;
    }
    int index = pm->m_PlayIndex;
    float radius = pm->WIZARD ? pm->WIZARD->DEATH_CARD_AREA_RADIUS : 2;
    float side = pm->WIZARD ? pm->WIZARD->DEATH_CARD_AREA_LENGTH : 5;
    float interval = pm->WIZARD ? pm->WIZARD->DEATH_CARD_LAUNCH_INTERVAL : 0.1f;
    int i = bombBase(BULLET_LAUNCH_BASE_ID);
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_DEATHCARD_shot_loop, true);
    Ref<GameObject> firstCard;
    for (int k = 0; k < m_BomLaunchNum; ++k) {
        Ref<GameObject> point = object();
        if (auto lp = gameObject().getComponentInChildren<mbLaunchPosition>(true);
            lp && !lp->m_PositionObject.empty() && lp->m_PositionObject[0])
            point = lp->m_PositionObject[0];
        // A random point in a circle around the origin, which the next step moves to one side:
        // even cards to +side, odd ones to -side.
        Vector2 t = Random::shared().insideUnitCircle() * radius;
        t.x += k % 2 == 0 ? side : -side;
        // Scales the speed with the distance, so near and far points are reached in the same time:
        // at speed 50 and side 5, a point 6 away gets 60, and both 6 / 60 and 5 / 50 are 0.1. The
        // value sits on the launch base, so it has to be written before LaunchBullet.
        if (i >= 0 && i < static_cast<int>(bman->m_BulletLaunchBase.size()) && side != 0)
            bman->m_BulletLaunchBase[i]->m_LaunchSpeed = m_DeathCardSpeed * t.magnitude() / side;
        float angle = (t.x == 0 && t.y == 0) ? 90 : std::atan2(t.y, t.x) * 57.29578f + 90;
        auto card = bman->LaunchBullet(point->transform().position(), i, angle, m_Atr,
                                       mbBulletMan::eBulletType::PLAYER_SHOT, 0, index,
                                       static_cast<int>(eAttackType::BOMB), 0, 0);
        // Only the first card is given the speed and the skill info, and its lifetime decides when
        // the routine may finish.
        if (k == 0 && card) {
            firstCard = card;
            if (auto cards = card->getComponentInChildren<mbBulletBundle02>(true))
                cards->m_DeathCardSpeed = m_DeathCardSpeed;
            claimSkillInfo(*card, index);
        }
        if (k < m_BomLaunchNum - 1) {
            float wait = interval;
            // Gives up at least one frame even at an interval of 0, so no two cards leave in the
            // same frame. The last card has no wait after it.
            do {
                co_await nextFrame();
                wait -= frameTime();
            } while (wait > 0);
        }
    }
    for (float waited = 0; waited < kCardWaitLimit && firstCard; waited += frameTime()) co_await nextFrame();
    stopLoop(m_AudioSource);
    removeSelf();
}

// Silences the loop if the component goes before LaunchAction gets to its own stopLoop.
void mbPlayerBomb008::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
