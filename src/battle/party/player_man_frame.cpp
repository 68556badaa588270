// What the party counts every frame (orb and magic timers, time on the field, the Nightwalker drain)
// and the routines that run for the whole battle: the scroll-out check, the stage-gimmick and
// support-item icons, and the shadow switch.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_input.h"
#include "battle/effects/particle_helpers.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_scene.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/test_main.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {

// Gimmick ids run from 1 to 13, and each id is tested as the bit of the same number in
// m_StageGimmickFlag, so id 13 is bit value 8192.
constexpr int kStageGimmickKinds = 13;
constexpr int kStageGimmickIcon = 0;  // HUD icon categories
constexpr int kSupportItemIcon = 2;
constexpr int kRingCount = 4;  // rings searched for a safe position
// Repeated float additions may end slightly under the cap; a bonus within this distance of it
// counts as full.
constexpr float kDrainTolerance = 0.001f;

// Counts a timer down; true when it ran out in this frame (0 or below counts as run out).
bool runDown(float& counter, float dt) {
    // A counter already at 0 reports false, so the ending actions of a timer run once. With 0.01
    // left and a frame of 0.016 it goes to -0.006, is set to 0 and reports true; the next frame
    // reports false.
    if (counter <= 0) return false;
    counter -= dt;
    if (counter > 0) return false;
    counter = 0;
    return true;
}

// The result is null for an empty unit and for one with no controller on itself or its children,
// so callers test it before dealing damage.
mbPlayerActionBase* unitController(const Ref<GameObject>& unit) {
    if (!unit) return nullptr;
    auto controller = unit->getComponentInChildren<mbPlayerActionBase>();
    return controller.get();
}

}  // namespace

void mbPlayerMan::onUpdate() {
    // No timer moves before the start is done.
    if (!m_isStartDone) return;
    const float dt = PartyScene::deltaTime();
    // These three have nothing to do when they end, so they are only held at 0. The berserk and
    // time-stop timers below go through runDown because their end must be noticed.
    for (float* counter : {&m_PowerOrbCounter, &m_SlowMagicCount, &m_SpeedupMagicCount})
        if (*counter > 0) *counter = std::max(*counter - dt, 0.0f);

    auto* main = mbTestMain::Instance();
    // The slot is checked before the cast, since a negative index would turn into a huge size_t.
    if (main && main->IsPlay() && m_PlayIndex >= 0 && m_PlayIndex < PARTY_MAX_NUM) {
        const auto slot = static_cast<size_t>(m_PlayIndex);
        // Each slot has its own count, which grows only while that unit is on the field and play
        // is running; it stands still while another unit plays.
        if (GetCustomSkillRate(GM::eCustomSkillType::AttackUpAtFirst, m_PlayIndex) > 0)
            m_AttackUpAtFirstCount[slot] += dt;
        if (GetCustomSkillRate(GM::eCustomSkillType::ScoreUpAtFirst, m_PlayIndex) > 0)
            m_ScoreUpAtFirstCount[slot] += dt;
    }

    auto* hud = mbUIMan::Instance();
    auto* spawn = mbEntryMan::Instance();
    // BerserkAction watches this same counter and ends itself once it is 0, so the counter is what
    // links the two.
    if (runDown(m_BerserkOrbCounter, dt)) {
        if (spawn) spawn->StopSe(Sys::eSeId::UI_BTL_berserk_loop);
        if (hud) hud->m_Berserk = false;
        if (m_BerserkObj) destroy(m_BerserkObj);
    }
    if (runDown(m_TimeStopOrbCounter, dt)) {
        if (spawn) spawn->StopSe(Sys::eSeId::UI_BTL_timestop_loop);
        if (hud) hud->m_TimeStop = false;
    }
    // Bullets are cleared in every frame the timer was still above 0, including the one in which
    // it runs out. That is why runDown, which reports only the last frame, is not used.
    if (m_VanishOrbCounter > 0) {
        m_VanishOrbCounter -= dt;
        if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
        m_VanishOrbCounter = std::max(m_VanishOrbCounter, 0.0f);
    }
    nightwalkerDrain(dt);
}

// The Nightwalker party skill 1 trades life for attack at fixed intervals until the bonus is full.
void mbPlayerMan::nightwalkerDrain(float dt) {
    const float rate = GetPassiveSkillRate(GM::ePassiveSkill::NightwalkerPartySkill01, -1);
    const float cap = NIGHTWALKER->PARTY_SKILL1_ATTACK_UP_MAX;
    // A bonus that has reached the cap stops the drain here, whatever the timer holds.
    if (rate <= 0 || m_NightwalkerPS1Count2 >= cap - kDrainTolerance) return;
    // Both values at 0 mean the drain has not begun: this frame only starts the timer, and the
    // first life is taken one full interval later.
    if (m_NightwalkerPS1Count == 0 && m_NightwalkerPS1Count2 == 0) {
        m_NightwalkerPS1Count = NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE_TIME;
        return;
    }
    if (m_NightwalkerPS1Count > 0) {
        m_NightwalkerPS1Count -= dt;
        if (m_NightwalkerPS1Count > 0) return;
    } else {
        return;  // a drain too small to take a point ended the skill
    }
    // Without unit data the amount becomes 0, which ends the skill below.
    const int64_t boosted = m_Param ? m_Param->boostLife : 0;
    // The share of life is taken in single precision, then rounded half to even.
    const double amount =
        roundEven(static_cast<double>(NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE1 * static_cast<float>(boosted)));
    if (amount < 1) {
        // The -1 marks the end. A 0 here would look like a drain not yet begun while the bonus is
        // still 0, and the timer would start again. A share of 0.5 rounds to 0 and ends the skill,
        // while 1.5 rounds to 2 and is taken.
        m_NightwalkerPS1Count = -1;
        return;
    }
    if (auto* controller = unitController(PlayerObj()))
        controller->Damage(static_cast<int64_t>(amount), 0, false, false, true);
    // The rate is a percentage: a rate of 5 adds 0.05 per drain.
    m_NightwalkerPS1Count2 += rate * 0.01f;
    m_NightwalkerPS1Idx = m_PlayIndex;
    if (m_NightwalkerPS1Count2 < cap) m_NightwalkerPS1Count = NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE_TIME;
    // With a cap of 0.5, a sum of 0.4999 restarts the timer on the line above, but it is then set
    // to 0.5 and the check at the top ends the drain in the next frame.
    if (m_NightwalkerPS1Count2 >= cap - kDrainTolerance) m_NightwalkerPS1Count2 = cap;
}

// The outer loop polls at an interval while the unit is in view; the inner one runs every frame
// while it is out and adds up the time. Coming back into view leaves the inner loop and the time
// starts again from 0, so only one unbroken stay outside counts.
Routine mbPlayerMan::ScrollOutCheckAction() {
    auto camera = cCalc::GetMainCamera(false);
    float outside = 0;
    while (true) {
        auto* bullets = mbBulletMan::Instance();
        if (!bullets || !bullets->m_PlayerObj) {
            // This wait also keeps the loop from spinning within one frame while there is no unit.
            co_await seconds(SCROLL_OUT_CHECK_INTERVAL);
            continue;
        }
        outside = 0;
        while (true) {
            // The manager is fetched again because a frame may have passed since the last look.
            bullets = mbBulletMan::Instance();
            if (!bullets || !camera) break;
            const Vector3 view =
                camera->worldToViewportPoint(cCalc::GetFloorPos(camera, bullets->m_PlayerPos));
            // The view spans 0 to 1 on both axes. The sides allow 0.04 and the top and bottom
            // 0.01, so 1.03 is still inside for x but already outside for y.
            const bool out = view.x < -0.04f || view.x > 1.04f || view.y < -0.01f || view.y > 1.01f;
            if (!out) break;
            outside += PartyScene::deltaTime();
            if (outside <= SCROLL_OUT_TIME) {
                co_await nextFrame();
                continue;
            }
            auto* controller = unitController(bullets->m_PlayerObj);
            // The unit is moved back even when it is invincible; only the damage, a share of
            // maximum life, depends on that.
            SetSafePosition();
            if (controller && !Invincible() && m_Param)
                controller->Damage(
                    static_cast<int64_t>(static_cast<float>(m_Param->boostLife) * m_ScrollOutDamage), 0,
                    false, false, false);
            break;
        }
        if (!camera) camera = cCalc::GetMainCamera(false);
        co_await seconds(SCROLL_OUT_CHECK_INTERVAL);
    }
}

void mbPlayerMan::SetSafePosition() {
    auto* bullets = mbBulletMan::Instance();
    auto camera = cCalc::GetMainCamera(false);
    if (!bullets || !bullets->m_PlayerObj || !camera) return;
    Ref<GameObject> unit = bullets->m_PlayerObj;
    auto input = unit->getComponentInChildren<mbPlayerInput>();
    const Vector3 view = camera->worldToViewportPoint(unit->transform().position());
    // These limits come from the unit's own input walls, in viewport coordinates, not from the
    // margins of the scroll-out check. A unit strictly inside all four stays where it is.
    if (input && view.x > input->m_LeftWall && view.x < input->m_RightWall && view.y > input->m_BackWall &&
        view.y < input->m_ForwardWall)
        return;
    // The search is given the battle start depth at x 0, not the place where the unit stands.
    Vector3 point{0, 0, ETC->UNIT_START_POS_Z};
    const std::vector<Vector3> noGo = cCalc::GetNGPos();
    cCalc::GetNearestSafePosition(point, &noGo, GIMMICK->WORMHOLE_SAFE_AREA, GIMMICK->WORMHOLE_X_STEP,
                                  kRingCount);
    unit->transform().setPosition(point);
}

Routine mbPlayerMan::LinesAction() {
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    co_await until([] { return mbEntryMan::Instance() != nullptr; });
    co_await nextFrame();
    auto* hud = mbUIMan::Instance();
    auto* spawn = mbEntryMan::Instance();
    // The managers are tested again because a frame has passed since the waits ended.
    if (!hud || !spawn) co_return;

    struct GimmickIcon {
        int id;
        float alpha;
        Ref<GameObject> icon;
    };
    std::vector<GimmickIcon> icons;
    // Bits are read from 1 upwards, so a flag value of 10 gives ids 1 and 3. Once the icon limit
    // is reached, higher ids get no icon.
    for (int id = 1; id <= kStageGimmickKinds && static_cast<int>(icons.size()) < STAGE_GIMMICK_MAX_ICON_NUM;
         ++id)
        if (spawn->m_StageGimmickFlag & (1 << id))
            icons.push_back({id, 1.0f, hud->AddIcon(kStageGimmickIcon, id)});

    takeSupportItems(*hud);
    hud->setStageGimmickIconNum(static_cast<int32_t>(icons.size()));
    startRoutine(InitPassiveSkillIconAction());
    // A bomb already full at the start shines on the unit.
    if (Ref<GameObject> unit = PlayerObj(); unit && bombUsable() && hud->BombChargeRate() == 1)
        if (auto look = unit->getComponentInChildren<Eff_PlayerMaterialAction>(true)) look->_bomShine = true;
    std::vector<float> hits(m_PlayerInfo.size(), 0.0f);
    std::vector<int> kinds(m_PlayerInfo.size(), 0);
    spawn->CheckSpecialSpec(hits, kinds);

    // No valid slot equals -1, so the first pass always sets the icons; later passes do so only
    // after a change of unit.
    int remembered = -1;
    while (true) {
        if (m_PlayIndex != remembered) {
            for (auto& entry : icons) {
                const auto gimmick = static_cast<mbEntryTable::eStageGimmickAction>(entry.id);
                const float alpha = HaveSpecialSpec(cCalc::CounterStageGimmick(gimmick), -1) ? 0.5f : 1.0f;
                // Exact comparison works because alpha is only ever 0.5 or 1.0, and it spares the
                // component search when nothing changed.
                if (alpha == entry.alpha || !entry.icon) continue;
                if (auto image = entry.icon->getComponentInChildren<Graphic>())
                    image->setColor({1, 1, 1, alpha});
                entry.alpha = alpha;
            }
            remembered = m_PlayIndex;
        }
        co_await nextFrame();
    }
}

// The support items taken into the stage set their effects and show their icons; not in the test room.
void mbPlayerMan::takeSupportItems(mbUIMan& hud) {
    // Neutral values come first, so every early return below leaves the items without effect: 1
    // for rates, 0 or false for the rest.
    BlessingBell = false;
    PowerDumbbell = 1;
    SafeguardsAmulet = 1;
    DetentionWatch = 0;
    ComboChain = 1;
    if (!m_Consumes || !Sys::cGlobalValue::exists()) return;
    auto& session = Sys::cGlobalValue::instance();
    if (session.isTestPlay()) return;
    auto settings = session.settingPlayData();
    for (const auto& item : *m_Consumes) {
        if (item.item_category != GM::eItemCategory::ConsumerGoods || item.item_count == 0) continue;
        switch (item.item_id) {
            case 1:
                BlessingBell = true;
                break;
            case 2:
                PowerDumbbell = settings ? settings->supportAttackRate : 1;
                break;
            case 3:
                SafeguardsAmulet = settings ? settings->supportDamageRate : 1;
                break;
            case 4:
                DetentionWatch = settings ? settings->supportBossTimeAdd : 0;
                break;
            case 5:
                ComboChain = settings ? settings->supportComboTimeRate : 1;
                break;
            default:
                // This continues the loop over the items, so an unknown id gets no icon, while the
                // breaks above lead to AddIcon.
                continue;
        }
        hud.AddIcon(kSupportItemIcon, static_cast<int>(item.item_id));
    }
}

// Runs once: it waits for both managers, then turns off the shadow of the unit on the field and
// ends.
Routine mbPlayerMan::EffectOffAction() {
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    co_await until([] { return mbBulletMan::Instance() != nullptr; });
    if (auto* hud = mbUIMan::Instance()) hud->SetShadowActive(PlayerObj(), false);
}

}  // namespace Braxo::Play
