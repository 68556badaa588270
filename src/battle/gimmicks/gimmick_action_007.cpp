/*
 * Decides at set-up whether a chest is a mimic, then fills an unlock gauge while the unit stays
 * near, and either opens the chest or swaps it for an enemy. SetParams draws the contents and
 * fixes m_TreasureMimic, onStart makes the gauge and finds the point distances are measured from,
 * and ChestUpdate does the per-frame work. m_Opend shuts the gauge block after the first success,
 * so the chest opens, or MimicAction starts, a single time. MimicAction runs as a routine that
 * passes m_Vals to the new enemy and then destroys both gauge and chest.
 */
#include "battle/gimmicks/gimmick_action_007.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/hud/ui_radial.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/appear.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/stage_entry.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION007_OPEN_SE = static_cast<Sys::eSeId>(6301);
constexpr auto MIMIC_SE = static_cast<Sys::eSeId>(6311);
constexpr int MIMIC_VALUES = 5;  // record values 3 to 7 go to the mimic enemy
constexpr size_t DRAWS_INDEX = 8;
constexpr int ORB_OFFSET = 9;
constexpr size_t ORB_RECORD = 22;  // a record this long carries the orb choices
constexpr int SMALL_MIMIC = 1;
constexpr int LARGE_MIMIC = 2;
constexpr float LARGE_MIMIC_SCALE = 2;
constexpr int APPEAR_EFFECT = 4;
constexpr float DEFAULT_MIMIC_SENSOR = 14;

// Asks about each party member by index, not just the one in play. An empty roster gives false.
bool rosterHas(const mbPlayerMan& party, GM::eSpecialSpec spec) {
    for (size_t i = 0; i < party.m_PlayerInfo.size(); ++i) {
        if (party.HaveSpecialSpec(spec, int(i))) return true;
    }
    return false;
}
}  // namespace

void mbGimmickAction007::SetParams(const std::vector<float>& vals) {
    m_ReleaseTime = Param(vals, 0, m_ReleaseTime);
    m_ScatterRange = Param(vals, 1, m_ScatterRange);
    // The record holds a percentage for a real chest, so 70 becomes 0.7 and the rest is the
    // mimic's share.
    float chestChance = Param(vals, 2) * 0.01f;
    m_Vals.assign(MIMIC_VALUES, 0.0f);
    for (int i = 0; i < MIMIC_VALUES; ++i) m_Vals[size_t(i)] = Param(vals, size_t(3 + i));
    // A record of eight values or fewer has no draw count and gets one draw. An explicit 0 in a
    // record of at least 22 values selects the orb choices, which start at value 9.
    m_LotteryCount = vals.size() <= DRAWS_INDEX ? 1 : toInt(Param(vals, DRAWS_INDEX, 1));
    if (m_LotteryCount == 0 && vals.size() >= ORB_RECORD) LotteryOrb(vals, ORB_OFFSET);
    float r = Random::shared().value();
    if (auto party = mbPlayerMan::Instance()) {
        float a = party->GetAccessoryEffectRate(GM::eAccessoryEffect::MimicRateDown, party->PlayIndex());
        // The accessory shrinks the mimic's share, not the chest's. With a chest chance of 0.7 and
        // a rate of 20, the mimic share falls from 0.3 to 0.3 * 0.8 = 0.24, so chestChance becomes
        // 0.76.
        if (a > 0) chestChance = 1 - (1 - chestChance) * (1 - a * 0.01f);
    }
    bool mimicRoll = r > chestChance;
    ChestInit(m_LotteryCount, mimicRoll);
    // A winning mimic roll is not enough by itself: an orb index of 0 or more, or a first draw
    // other than -1, keeps this an ordinary chest. These members are read here, so the test has to
    // stay after LotteryOrb and ChestInit.
    if (m_LotteryCount == 0) {
        m_TreasureMimic = mimicRoll && m_OrbIdx < 0;
    } else {
        m_TreasureMimic = mimicRoll && !m_ChestIdx.empty() && m_ChestIdx.front() == -1;
    }
    // The search includes inactive children. Chains stay visible for type 24 and wings for types
    // 29 and 30; an animator with another name becomes m_Anim, and the last one found wins.
    for (auto& animRef : gameObject().getComponentsInChildren<Animator>(true)) {
        auto anim = animRef.get();
        if (!anim) continue;
        const std::string& name = anim->gameObject().name();
        if (name == "Chain_control") {
            if (m_ActionTypeId != 24) anim->gameObject().setActive(false);
        } else if (name == "Wing_control") {
            if (m_ActionTypeId != 29 && m_ActionTypeId != 30) anim->gameObject().setActive(false);
        } else {
            m_Anim = animRef;
        }
    }
}

void mbGimmickAction007::onStart() {
    mbGimmickActionBase::onStart();
    m_NearPlayer = false;
    m_Bar = MakeChestGauge();
    m_ChargeTime = 0;
    m_HitPosObj = FindNamed(gameObject(), HIT_POS_NAME);
    m_c1 = cCalc::GetMainCamera(false);
}

void mbGimmickAction007::onUpdate() {
    ChestUpdate();
}

void mbGimmickAction007::ChestUpdate() {
    float dt = gameTime().deltaTime();
    m_AttentionTime += dt;
    DriftWithMap();
    bool eligible = m_ActionTypeId == 7 || m_ActionTypeId == 29 || m_ActionTypeId == 30;
    // Type 24 can fill its gauge when its health is below 1. The health is sampled before
    // BaseUpdate, so a change made during that call counts from the next frame.
    if (m_ActionTypeId == 24) {
        bool broken = m_Health < 1;
        BaseUpdate();
        eligible = broken;
    }
    auto bar = m_Bar.get();
    auto bullets = mbBulletMan::Instance();
    auto unit = UnitOnField();
    if (bar && bullets && !m_Opend && eligible && bullets->m_PlayerObj && unit) {
        const float d = (ChestPoint(m_HitPosObj, m_c1) - bullets->m_PlayerPos).magnitude();
        const sUnlock chest{m_ChargeTime, m_ReleaseTime,  m_NearPlayer,    m_Anim.get(),
                            *bar,         ALPHA_SPEED_UP, ALPHA_SPEED_DOWN};
        if (UnlockStep(chest, d < unit->GetItemRange(mbPlayerActionBase::eRangeType::CHEST), dt)) {
            m_Opend = true;
            if (auto anim = m_Anim.get()) anim->setTrigger(STATE_OPEN);
            // The return skips OpenChest, so a mimic scatters nothing; MimicAction takes over the
            // clean-up too.
            if (m_TreasureMimic) {
                startRoutine(MimicAction());
                return;
            }
            OpenChest(m_ScatterRange, m_Bar, DELETE_TIME);
            ShowUnlockGauge(chest, dt);
        }
        if (m_TreasureMimic) {
            auto party = mbPlayerMan::Instance();
            float sensor = party && party->gimmick() ? party->gimmick()->MIMIC_SENSOR : DEFAULT_MIMIC_SENSOR;
            // The mark needs both closeness and a party member with the sensing spec. The roster
            // scan comes last, so it is skipped while the unit is out of range.
            float target =
                d < sensor && party && rosterHas(*party, GM::eSpecialSpec::MimicSensing) ? 1.0f : 0.0f;
            m_AttentionAlpha2 = target;
            // Closes half of the remaining gap each frame: from 0 towards 1 it goes 0.5, 0.75,
            // 0.875. The sine is then shifted into 0 to 1, so the mark pulses between 0 and this
            // level, about three times a second at BLINK_SPEED 20.
            m_AttentionAlpha1 += (target - m_AttentionAlpha1) * 0.5f;
            bar->m_MimicAlpha = m_AttentionAlpha1 * (std::sin(m_AttentionTime * BLINK_SPEED) + 1) * 0.5f;
        }
    }
    CheckVisible();
}

// Replaces the chest with its enemy one frame after the gauge fills. Failing to get a row, an
// enemy or a stage script skips the appearance effects, but the chest is still removed at the end.
Routine mbGimmickAction007::MimicAction() {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(ACTION007_OPEN_SE);
    Vector3 p = transform().position();
    if (auto eman = mbEntryMan::Instance()) {
        // The chest's own width picks the mimic class: a scale of 1.5 asks for a small one, 2 or
        // more for a large one.
        int size = transform().localScale().x < LARGE_MIMIC_SCALE ? SMALL_MIMIC : LARGE_MIMIC;
        int row = eman->LotteryMimic(size);
        // Without a mimic row there is no enemy to make; the chest still goes.
        Ref<GameObject> enemy;
        if (row >= 0) {
            enemy = eman->EntryEnemy(MIMIC_ACTION_ID, row, p, Quaternion::identity(), m_StageObj, m_Vals,
                                     mbEntryMan::NONE, 0, false, m_BlockIndex, 0);
        }
        auto stage = m_StageObj.get();
        if (enemy && stage && stage->getComponentInChildren<mbStageEntry>(true)) {
            Sys::cSe::PlayOneShot(MIMIC_SE);
            if (Transform* scale = mbStageEntry::GetScaleObject(enemy)) {
                auto appear = scale->gameObject().addComponent<mbAppear>();
                // The size must be saved before the scale is set to zero below; otherwise mbAppear
                // would be given 0 as the default scale.
                appear->m_DefaultScale = scale->localScale().x;
                appear->m_WaitTime = eman->m_GateEnemyAppearTime;
                scale->setLocalScale({0, 0, 0});
            }
            auto table = eman->EntryTable().get();
            GM::eElement element = table ? table->GetElement(row) : GM::eElement::None;
            Vector3 at = enemy->transform().position();
            float effectScale = 1;
            if (Transform* entry = mbStageEntry::GetEntryObject(enemy)) {
                // The entry object, when there is one, overrides the enemy's own position and the
                // scale of 1. Its gimmick info takes priority over its local scale.
                at = entry->position();
                auto info = entry->gameObject().getComponent<mbGimmickInfo>();
                effectScale = info ? info->m_EntryScale : entry->localScale().x;
            }
            eman->GenBundleEffect(at, element, APPEAR_EFFECT, effectScale);
        }
    }
    // The mimic path never hands the gauge to OpenChest, so it has to be destroyed here along with
    // the chest.
    if (auto bar = m_Bar.get()) destroy(bar->object());
    destroy(object());
}

void mbGimmickAction007::describe(Type<mbGimmickAction007>& type) {
    type.field("m_ReleaseTime", &mbGimmickAction007::m_ReleaseTime);
    type.field("m_ScatterRange", &mbGimmickAction007::m_ScatterRange);
    type.field("m_ChargeTime", &mbGimmickAction007::m_ChargeTime);
    type.field("m_LotteryCount", &mbGimmickAction007::m_LotteryCount);
    type.field("m_Opend", &mbGimmickAction007::m_Opend);
    type.field("m_NearPlayer", &mbGimmickAction007::m_NearPlayer);
    type.field("m_TreasureMimic", &mbGimmickAction007::m_TreasureMimic);
    type.field("m_Vals", &mbGimmickAction007::m_Vals);
}

}  // namespace Braxo::Play
