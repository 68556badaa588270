// The goddess statue, which bursts out coins when hit, and the greedy statue, which drains score and
// coins while the unit stands in its range.
#include "battle/bullets/bullet_man.h"
#include "battle/effects/earthquake.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/gimmicks/gimmick_action_012.h"
#include "battle/gimmicks/gimmick_action_013.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr auto BLOCK_HIT_SE = static_cast<Sys::eSeId>(6305);
constexpr auto COIN_BURST_SE = static_cast<Sys::eSeId>(6319);
constexpr auto DRAIN_SE = static_cast<Sys::eSeId>(6321);
constexpr int STATUE_COIN_ITEM = 21;
// Measured in viewport units, where the screen spans 0 to 1, so the area begins a tenth of a
// screen outside it. Used when the party has no tuning.
constexpr Rect STATUE_DISP_AREA{-0.1f, -0.1f, 1.2f, 1.15f};
constexpr float SUSPENDED_DISTANCE = 100;

// The launch takes no target, so both callers set CoinTargetObj on the manager just before.
Ref<GameObject> launchCoin(mbBulletMan& bullets, Vector3 pos) {
    return bullets.LaunchBullet(pos, STATUE_COIN_ITEM, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
}
}  // namespace

void mbGimmickAction012::SetParams(const std::vector<float>& vals) {
    if (vals.size() < 2) {
        m_CoinInterval = 0.2f;
        m_CoinNum = 4;
        return;
    }
    m_CoinInterval = Param(vals, 0, 0.2f);
    m_CoinNum = toInt(Param(vals, 1, 4));
}

// The damage value is not used, so hits do not wear the statue down. Each hit makes a sound, but
// one that lands during a burst starts no second burst. The flag is set before the routine starts,
// so a second hit in the same frame is turned away too.
void mbGimmickAction012::Damage(int64_t, int, bool, int, eAttackType) {
    Sys::cSe::PlayOneShot(BLOCK_HIT_SE);
    if (m_CoinActionBusy) return;
    m_CoinActionBusy = true;
    startRoutine(CoinAction());
}

void mbGimmickAction012::onStart() {
    m_OutTime2 = 0;
    m_ViewIn = false;
    mbGimmickActionBase::onStart();
}

void mbGimmickAction012::onUpdate() {
    DriftWithMap();
    if (!m_c1) return;
    Vector3 v = m_c1->worldToViewportPoint(transform().position());
    auto party = mbPlayerMan::Instance();
    Rect area = party && party->gimmick() ? party->gimmick()->GODDESS_DISP_AREA : STATUE_DISP_AREA;
    bool inside = area.contains({v.x, v.y});
    // Time outside counts only after the statue has been seen once, so one placed beyond the area
    // can drift in first. The count is not reset on return: two absences of one second add up to
    // two.
    if (!m_ViewIn) {
        m_ViewIn = inside;
    } else if (!inside) {
        m_OutTime2 += gameTime().deltaTime();
        if (m_OutTime2 >= OVER_TIME) destroy(object());
    }
}

// Launches the coins one by one. The wait also follows the last coin, so 4 coins at 0.2 seconds
// keep the statue busy for about 0.8 seconds.
Routine mbGimmickAction012::CoinAction() {
    if (auto quake = getComponent<mbEarthquakeEvent>()) quake->Earthquake(0);
    Sys::cSe::PlayOneShot(COIN_BURST_SE);
    if (auto bullets = mbBulletMan::Instance()) bullets->SetCoinSpeed(m_CoinNum, 1);
    for (int i = 0; i < m_CoinNum; ++i) {
        auto bullets = mbBulletMan::Instance();
        // Leaves the loop, not the routine, so the busy flag below is still cleared and a later
        // hit can start a new burst.
        if (!bullets) break;
        // Clears any target the greedy statue has set on the same manager.
        bullets->CoinTargetObj(nullptr);
        launchCoin(*bullets, transform().position());
        co_await seconds(m_CoinInterval);
    }
    m_CoinActionBusy = false;
}

void mbGimmickAction012::describe(Type<mbGimmickAction012>& type) {
    type.field("m_CoinInterval", &mbGimmickAction012::m_CoinInterval);
    type.field("m_CoinActionBusy", &mbGimmickAction012::m_CoinActionBusy);
    type.field("m_ViewIn", &mbGimmickAction012::m_ViewIn);
    type.field("m_OutTime2", &mbGimmickAction012::m_OutTime2);
}

void mbGimmickAction013::SetParams(const std::vector<float>& vals) {
    if (vals.size() >= 4) {  // a shorter record keeps the defaults
        m_SensorRadius = Param(vals, 0, m_SensorRadius);
        m_CoinInterval = Param(vals, 1, m_CoinInterval);
        m_MinusScore = toLong(Param(vals, 2, float(m_MinusScore)));
        m_ScoreInterval = Param(vals, 3, m_ScoreInterval);
    }
    // Done after the record is read, and for a short record too, so the aura matches the radius
    // that ScoreCoinAction tests.
    if (auto aura = getComponentInChildren<Eff_FalseGod>(true)) aura->_radiusScale = m_SensorRadius;
}

void mbGimmickAction013::Damage(int64_t, int, bool, int, eAttackType) {
    Sys::cSe::PlayOneShot(BLOCK_HIT_SE);
}

// The managers and the hit point are set before the routine starts, because it uses them without
// looking them up again. A statue without a "hitPos" object measures from itself.
void mbGimmickAction013::onStart() {
    m_BulletMan = mbBulletMan::Instance();
    m_PlayerMan = mbPlayerMan::Instance();
    m_HitPosObj = FindNamed(gameObject(), "hitPos");
    if (!m_HitPosObj) m_HitPosObj = object();
    mbGimmickActionBase::onStart();
    startRoutine(ScoreCoinAction());
}

void mbGimmickAction013::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

void mbGimmickAction013::onDestroy() {
    // The statue can go while the unit is still in range, when the routine gets no further pass to
    // stop the sound.
    ReleaseDrainSe();
    mbGimmickActionBase::onDestroy();
}

// Stops the loop only if this statue started it, so each PlaySe is matched by one StopSe. Repeated
// calls do nothing more, and a statue out of range does not cut off the sound of another.
void mbGimmickAction013::ReleaseDrainSe() {
    if (!m_DrainSe) return;
    m_DrainSe = false;
    if (auto eman = mbEntryMan::Instance()) eman->StopSe(DRAIN_SE);
}

Routine mbGimmickAction013::ScoreCoinAction() {
    ReleaseDrainSe();
    float scoreTimer = 0, coinTimer = 0;
    Ref<Eff_FalseGod> aura = getComponentInChildren<Eff_FalseGod>(true);
    auto showAura = [&aura](bool on) {
        if (auto a = aura.get()) a->_activeOn = on;
    };
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    // Waiting at the top means that every "continue" below still gives up a frame; without that
    // the loop would spin.
    for (bool first = true;; first = false) {
        if (!first) co_await nextFrame();
        auto hud = mbUIMan::Instance();
        auto bullets = m_BulletMan.get();
        auto party = m_PlayerMan.get();
        if (!hud) continue;
        if (!bullets || !bullets->m_PlayerObj || !UnitOnField() || !party || party->HP() < 1) {
            hud->SetScoreDraintive(false);
            showAura(false);
            // A statue that held the drain loop lets go of it when there is nobody left to drain.
            ReleaseDrainSe();
            continue;
        }
        auto main = mbTestMain::Instance();
        bool live = main && main->IsPlay() && !hud->BombBusy() && !party->Invincible() && !hud->m_TimeStop;
        bool inside = false;
        // While the drain is suspended the distance reads as far away instead of keeping its last
        // measured value.
        m_UnitDistance = SUSPENDED_DISTANCE;
        if (live) {
            Vector3 p = m_c1 && m_HitPosObj ? cCalc::GetFloorPos(m_c1, m_HitPosObj->transform().position())
                                            : transform().position();
            float d = (p - bullets->m_PlayerPos).magnitude();
            // This is the distance to the edge of the range, not to the statue: with a radius of
            // 5, standing 7 away gives 2 and standing 4 away gives 0.
            m_UnitDistance = std::max(d - m_SensorRadius, 0.0f);
            inside = d < m_SensorRadius;
        }
        hud->SetScoreDraintive(inside);
        showAura(inside);
        if (inside) {
            // Both timers start at 0, so the first drain comes on the frame the unit enters. They
            // also run down while it is outside, so stepping out and back in does not bring the
            // next drain sooner.
            if (scoreTimer <= 0 && mbUIMan::m_ScoreNum > 0) {
                hud->AddScore(-m_MinusScore, 1.0f, 1.0f, GM::eGetScoreState::Gimmick, false);
                scoreTimer = m_ScoreInterval;
            }
            if (coinTimer <= 0 && mbUIMan::m_CoinNum > 0) {
                // Set before the launch so that the coin, which starts at the unit, heads for this
                // statue.
                bullets->CoinTargetObj(object());
                launchCoin(*bullets, bullets->m_PlayerPos);
                hud->DecCoin();
                coinTimer = m_CoinInterval;
            }
            // The sound loops by itself, so it is started once on entry and not again on each
            // frame inside.
            if (!m_DrainSe) {
                m_DrainSe = true;
                if (auto eman = mbEntryMan::Instance()) eman->PlaySe(DRAIN_SE);
            }
        } else {
            ReleaseDrainSe();
        }
        float dt = gameTime().deltaTime();
        if (scoreTimer > 0) scoreTimer -= dt;
        if (coinTimer > 0) coinTimer -= dt;
    }
}

void mbGimmickAction013::describe(Type<mbGimmickAction013>& type) {
    type.field("m_SensorRadius", &mbGimmickAction013::m_SensorRadius);
    type.field("m_CoinInterval", &mbGimmickAction013::m_CoinInterval);
    type.field("m_MinusScore", &mbGimmickAction013::m_MinusScore);
    type.field("m_ScoreInterval", &mbGimmickAction013::m_ScoreInterval);
    type.field("m_UnitDistance", &mbGimmickAction013::m_UnitDistance);
}

}  // namespace Braxo::Play
