// The battle's clocks: the count-down of a time-limit stage or a boss fight,
// the stopwatch of a time-attack stage, and the ogre waves that follow a
// time-up.
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/test_main.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Ogres launched per wave. OgreAction holds the index at 7, so the eighth wave and those after it
// bring 21 each; a longer table needs that limit raised with it.
constexpr int ONI_WAVES[] = {1, 2, 3, 5, 7, 10, 15, 21};

bool playing() {
    auto* main = mbTestMain::Instance();
    return main && main->IsPlay();
}

bool tutorialLost() {
    auto* main = mbTestMain::Instance();
    return main && main->TutorialLose;
}

// Seconds of this frame that count for the clocks: none during the time stop.
float clockStep() {
    auto* hud = mbUIMan::Instance();
    return hud && hud->m_TimeStop ? 0.0f : gameTime().deltaTime();
}

// Rate 0 while the boss warning shows, while the remembered boss has no health
// and while the unit runs its revive; remembers the boss body once it has
// health.
float holdRate(Ref<GameObject>& bossBody) {
    auto* hud = mbUIMan::Instance();
    if (hud && hud->IsBossWarning()) return 0;
    if (auto* boss = mbBossActionMain::Instance()) {
        // The body is remembered only once the boss has shown health, so a boss still at 0 before
        // that does not hold the clock; after that, health 0 does.
        if (bossBody) {
            if (boss->health() == 0) return 0;
        } else if (boss->health() > 0) {
            bossBody = boss->m_BodyObj;
        }
    }
    if (auto* man = mbBulletMan::Instance(); man && man->m_PlayerObj) {
        if (auto unit = man->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>();
            unit && unit->ReviveEvent())
            return 0;
    }
    return 1;
}

}  // namespace

// Only Normal stages alter the rate. The hurry factor comes first and the accessory then takes its
// percentage off the result: doubled time with a slowdown of 30 gives 2 * (1 - 0.3) = 1.4.
float mbBulletMan::CountDownRate(GM::eStageType stageType) {
    if (stageType != GM::eStageType::Normal) return 1;
    auto player = mbPlayerMan::Instance();
    float rate = 1;
    // A stage that hurries the clock runs it at double speed, unless the party is proof against it.
    auto* entries = mbEntryMan::Instance();
    if (entries && entries->m_StageGimmickInfo && entries->m_StageGimmickInfo->m_TimeCounterFaster)
        rate = player && player->HaveSpecialSpec(GM::eSpecialSpec::TimeCounterFasterInvalid) ? 1 : 2;
    if (player) {
        const float r =
            player->GetAccessoryEffectRate(GM::eAccessoryEffect::BossTimeCountSlow, player->PlayIndex());
        // The floor of 0.01 keeps the clock moving: a slowdown of 100 or more would otherwise
        // bring the rate to 0 or turn it negative and add time.
        if (r > 0) rate = std::max(rate * (1 - r * 0.01f), 0.01f);
    }
    return rate;
}

Routine mbBulletMan::TimerAction() {
    auto player = mbPlayerMan::Instance();
    while (!mbUIMan::Instance()) co_await nextFrame();
    auto* main = mbTestMain::Instance();
    const auto stageType = main ? main->m_StageType : GM::eStageType::Normal;
    if (stageType == GM::eStageType::TimeLimit) mbUIMan::Instance()->SetSingleBossTimeActive(true);
    float remaining = STAGE_TIMER;
    mbUIMan::Instance()->SetSingleBossTime(remaining, STAGE_TIMER);
    while (!playing()) co_await nextFrame();
    Ref<GameObject> bossBody;
    // Latches the time-up so that the ogres are started once, while the loop runs on and a
    // time-limit stage can still be won at 0 seconds.
    bool timedOut = false;
    for (;;) {
        if (tutorialLost()) co_return;
        main = mbTestMain::Instance();
        if (!main || !main->IsPlay()) {
            // In a time-attack stage leftTime belongs to TimeAttackAction, which stores the
            // elapsed time there, so this clock must not overwrite it.
            if (main && stageType != GM::eStageType::TimeAttack) main->leftTime = remaining;
            co_return;
        }
        const float rate = CountDownRate(stageType) * holdRate(bossBody);
        if (!timedOut) {
            const float before = remaining;
            remaining -= rate * clockStep();
            if (remaining < 0) {
                timedOut = true;
                remaining = 0;
                View::cChallenge::instance().setTimeUp(true);
                startRoutine(OgreAction());
            }
            if (remaining == 0) {
                Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_timelimit);
            } else if (static_cast<int>(before) <= 10 &&
                       static_cast<int>(before) != static_cast<int>(remaining)) {
                // Ticks when the whole seconds change from 10 downwards: 10.01 to 9.99 sounds,
                // since 10 becomes 9, but 11.01 to 10.99 does not, since the value before is still
                // 11.
                Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_countdown);
            }
        }
        auto* hud = mbUIMan::Instance();
        if (stageType == GM::eStageType::TimeLimit) {
            if (hud) hud->SetSingleBossTime(remaining, STAGE_TIMER);
            auto* entries = mbEntryMan::Instance();
            if (entries && !entries->EnemyRemain()) {
                if (player && player->HP() < 1) {
                    player->WaitForWin();
                } else {
                    if (player) player->SetWin();
                    main->SetWin();
                }
                main->leftTime = remaining;
                co_return;
            }
        } else if (hud) {
            hud->SetBossTime(remaining, STAGE_TIMER);
        }
        co_await nextFrame();
    }
}

// Has no way out of its own: when play stops it stores the time, waits, and then counts on from
// the same value with the same remembered boss body.
Routine mbBulletMan::TimeAttackAction() {
    while (!mbUIMan::Instance()) co_await nextFrame();
    mbUIMan::Instance()->SetStageTimeActive(true);
    float elapsed = 0;
    mbUIMan::Instance()->SetStageTime(elapsed);
    while (!playing()) co_await nextFrame();
    Ref<GameObject> bossBody;
    for (;;) {
        while (playing()) {
            elapsed = std::max(elapsed + holdRate(bossBody) * clockStep(), 0.0f);
            if (auto* hud = mbUIMan::Instance()) hud->SetStageTime(elapsed);
            // Here leftTime carries the seconds used, not the seconds left.
            if (auto* main = mbTestMain::Instance()) main->leftTime = elapsed;
            co_await nextFrame();
        }
        if (auto* main = mbTestMain::Instance()) main->leftTime = elapsed;
        while (!playing()) co_await nextFrame();
    }
}

void mbBulletMan::StageTimerAction() {
    startRoutine(TimerAction());
}

Routine mbBulletMan::OgreAction() {
    auto player = mbPlayerMan::Instance();
    // The ogres borrow the reserved slots, whose places come from m_BaseIndex, so nothing is
    // launched until that table has its full size.
    if (!player || !player->etc() || m_BaseIndex.size() != BASE_INDEX_NUM) co_return;
    const auto& etc = *player->etc();
    const int baseIdx = m_BaseIndex[RESERVE_PAT] + ONI_RESERVE_BASE_IDX;
    const int patIdx = m_PatIndex[RESERVE_PAT] + ONI_RESERVE_PAT_IDX;
    if (baseIdx < 0 || baseIdx >= static_cast<int>(m_BulletLaunchBase.size()) || patIdx < 0 ||
        patIdx >= static_cast<int>(m_BulletLaunchPattern.size()))
        co_return;
    auto& b = *m_BulletLaunchBase[static_cast<size_t>(baseIdx)];
    // The slot is reset first so that no value from an earlier use survives in the fields not set
    // below.
    b = cBulletLaunchBase();
    b.m_Name = "鬼";
    b.m_Kind = ONI_ID;
    b.m_LaunchSpeed = 0;
    b.m_GuidanceSwitch = true;
    b.m_TurningTimer = 9999;
    b.m_TurningRate = etc.ONI_TURNING_RATE;
    b.m_TurningRotation = etc.ONI_TURNING_ANGLE;
    b.m_LifeTime = 9999;
    auto& p = *m_BulletLaunchPattern[static_cast<size_t>(patIdx)];
    p.m_Name = "鬼";
    p.m_WaitLaunch = 0;
    p.m_LaunchInterval = 1;
    p.m_RotateAngle = 0;
    p.m_LaunchNumber = 1;
    p.m_LaunchPoint = 0;
    p.m_BulletLaunchBaseTable = {baseIdx};

    Random& random = Random::shared();
    int wave = 0;
    m_oniNum = 0;
    for (;;) {
        // The limit is tested between waves, not inside one, so the total can pass it: with
        // ONI_MAX at 10, waves of 1, 2 and 3 make 6, the next adds 5, and the routine ends at 11.
        if (m_oniNum >= etc.ONI_MAX || !playing()) co_return;
        const int count = ONI_WAVES[std::min(wave, 7)];
        float speed = etc.ONI_SPEED_BASE;
        for (int i = 0; i < count; ++i) {
            Vector3 at;
            switch (random.range(0, 3)) {
                case 0:
                    at = Vector3(random.range(-20.0f, 20.0f), 0, -20);
                    break;
                case 1:
                    at = Vector3(-20, 0, random.range(-20.0f, 26.0f));
                    break;
                default:
                    at = Vector3(20, 0, random.range(-20.0f, 26.0f));
                    break;
            }
            // The speed goes in through the shared base just before each launch, so the third ogre
            // of a wave leaves with ONI_SPEED_BASE plus twice ONI_SPEED_ADD; the next wave starts
            // from the base speed again.
            b.m_LaunchSpeed = speed;
            LaunchBullet(at, baseIdx, 0, -1, eBulletType::ENEMY, 0, 0, 0, 0, 0);
            speed += etc.ONI_SPEED_ADD;
            ++m_oniNum;
        }
        ++wave;
        // Waits in clock time, so a time stop also holds back the next wave, while the boss
        // warning does not. The interval must be above 0, or the waves follow each other within
        // one frame up to the limit.
        float countdown = etc.ONI_INTERVAL;
        while (countdown > 0) {
            if (tutorialLost() || !playing()) co_return;
            co_await nextFrame();
            countdown -= clockStep();
        }
    }
}

// Ends the ogres by taking their remaining life rather than destroying the objects; the entries
// themselves stay in m_BulletWork.
void mbBulletMan::DestroyOgre() {
    const size_t layer = static_cast<size_t>(eCollisionLayer::OGRE);
    if (layer >= m_LayersObj.size() || !m_LayersObj[layer]) return;
    for (Transform* child : m_LayersObj[layer]->transform().children()) {
        auto base = child->gameObject().getComponent<mbBulletBase>();
        if (!base) continue;
        const int n = std::min(base->m_EmitNum, static_cast<int>(base->m_BulletWork.size()));
        for (int i = 0; i < n; ++i) {
            auto& w = base->m_BulletWork[static_cast<size_t>(i)];
            if (w.m_Life > 0) w.m_Life = 0;
        }
    }
}

}  // namespace Braxo::Play
