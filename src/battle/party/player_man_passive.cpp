// Passive skills of the party: the rate table per roster slot built at battle start, the routines that
// start passive effects at battle start and at every unit change, the active timer, the combo-timer
// bonus, the HUD passive icons, and the charge-speed factors of the skill and bomb gauges.
#include <algorithm>

#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/party/wizard_eigenvalue.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using GM::eAccessoryEffect;
using GM::ePassiveSkill;

namespace {

// Highest id the rate pass and the icon loop accept. Ids index the rate vectors directly, so it
// has to stay below PASSIVE_SKILL_NUM.
constexpr int kMaxPassiveId = 184;

// Folds priority and level into one number, so that priority decides and level only breaks ties.
// This holds while pslv stays below PARTY_SKILL_PRIO_GETA: with a factor of 100, priority 2 at
// level 5 gives 205 and beats priority 1 at level 90, which gives 190.
int priorityKey(const cPassiveSkillInfomation& entry) {
    return static_cast<int>(entry.prio) * mbPlayerMan::PARTY_SKILL_PRIO_GETA + entry.pslv;
}

// Skills whose rate stays on the slot that holds them instead of being shared with the whole
// party.
bool selfScope(int id) {
    return id == static_cast<int>(ePassiveSkill::HealerPartySkill04) ||
           id == static_cast<int>(ePassiveSkill::NightwalkerPartySkill01);
}

// A later skill of each pair cancels the earlier one on every slot.
constexpr std::pair<ePassiveSkill, ePassiveSkill> kSuperseding[] = {
    {ePassiveSkill::PinchChance2, ePassiveSkill::PinchChance},
    {ePassiveSkill::OpenTheKey2, ePassiveSkill::OpenTheKey},
    {ePassiveSkill::CriticalCoin2, ePassiveSkill::CriticalCoin},
    {ePassiveSkill::BombCoin2, ePassiveSkill::BombCoin},
};

}  // namespace

// Works in three passes on a local table: copy each unit's skills, settle one rate per skill, then
// drop superseded skills. An empty slot still gets a full row of zeros, so party-wide rates can be
// written to it like to any other.
void mbPlayerMan::PreparePassiveSkill() {
    // PassiveActiveTimerAction takes a time above zero as a sign that a counter is already
    // running, so a value left from an earlier battle would keep the new counter from starting.
    for (auto& row : m_PassiveSkillCoolDownTime) row.fill(0);
    for (auto& row : m_PassiveSkillActiveTime) row.fill(0);
    std::vector<cPassiveSkillInfo> infos(m_PlayerInfo.size());
    for (size_t i = 0; i < m_PlayerInfo.size(); ++i) {
        infos[i].passiveSkills.clear();
        if (m_PlayerInfo[i])
            for (const cPassiveSkillInfomation& entry : m_PlayerInfo[i]->passiveSkills)
                infos[i].passiveSkills.push_back(cPassiveSkillInfomation::FromOrg(entry));
        infos[i].rates = std::vector<float>(PASSIVE_SKILL_NUM, 0.0f);
    }

    for (size_t i = 0; i < infos.size(); ++i) {
        const auto& list = infos[i].passiveSkills;
        for (size_t j = 0; j < list.size(); ++j) {
            int v = static_cast<int>(list[j].passiveSkill);
            if (v <= 0 || v > kMaxPassiveId) continue;
            // Self-scoped skills skip the contest below: two holders each keep their own efv, and
            // slots without the skill stay at 0.
            if (selfScope(v)) {
                (*infos[i].rates)[v] = list[j].efv;
                continue;
            }
            // A nonzero rate means that an earlier holder has already settled this skill for the
            // party.
            if ((*infos[i].rates)[v] != 0) continue;
            // The holder with the highest priority key gives every slot its rate; ties keep the first.
            const cPassiveSkillInfomation* winner = &list[j];
            int best = priorityKey(*winner);
            for (size_t k = i; k < infos.size(); ++k) {
                const auto& other = infos[k].passiveSkills;
                // In the holder's own slot the search starts behind the entry at hand, in later
                // slots at the first entry. Slots before i need no look, since a holder there
                // would have been handled first.
                for (size_t l = k == i ? j + 1 : 0; l < other.size(); ++l) {
                    if (static_cast<int>(other[l].passiveSkill) != v || priorityKey(other[l]) <= best)
                        continue;
                    winner = &other[l];
                    best = priorityKey(other[l]);
                }
            }
            for (auto& info : infos) (*info.rates)[v] = winner->efv;
        }
    }

    // Has to run after all rates are settled, because the later skill may sit in any slot and in
    // any list position.
    for (auto [later, earlier] : kSuperseding) {
        bool any = std::any_of(infos.begin(), infos.end(), [later](const cPassiveSkillInfo& info) {
            return (*info.rates)[int(later)] != 0;
        });
        if (any)
            for (auto& info : infos) (*info.rates)[static_cast<int>(earlier)] = 0;
    }
    m_PassiveSkillInfo = std::move(infos);
}

// Routines that follow one slot or last the whole battle belong in the `first` block; started
// again at every unit change, they would run in several copies. Those outside it are started on
// each call, if their condition holds.
void mbPlayerMan::CheckPassiveSkill(bool first) {
    auto rate = [this](ePassiveSkill s) { return GetPassiveSkillRate(s, -1); };
    if (float r = rate(ePassiveSkill::Heal); r > 0) startRoutine(HealAction(static_cast<int>(r)));
    if (first) {
        const int slots = static_cast<int>(m_PlayerInfo.size());
        if (float r = rate(ePassiveSkill::DesperateSituationHeal); r > 0)
            for (int slot = 0; slot < slots; ++slot)
                startRoutine(DesperateSituationHealAction(slot, static_cast<int>(r)));
        // The rate is a percentage and goes on as a fraction: 30 becomes 0.3.
        if (float r = rate(ePassiveSkill::HealerPartySkill02); r > 0)
            for (int slot = 0; slot < slots; ++slot) startRoutine(HealerPartySkill02Action(slot, r * 0.01f));
        for (int slot = 0; slot < slots; ++slot) {
            // This skill is self-scoped, so each slot is asked in turn. The break starts the icon
            // routine once, however many units hold the skill.
            if (GetPassiveSkillRate(ePassiveSkill::NightwalkerPartySkill01, slot) > 0) {
                startRoutine(AddIconNightwalkerPS1Action());
                break;
            }
        }
    }
    // Here a negative rate marks the skill as present, unlike the other checks in this method.
    if (rate(ePassiveSkill::BarrageGuard) < 0) startRoutine(BarrageGuardAction());
    // The flag keeps a unit change from starting a second copy while it is set.
    if (rate(ePassiveSkill::ShakingWithExcitement) > 0 && !m_ShakingWithExcitement)
        startRoutine(ShakingWithExcitementAction());
    startRoutine(CheckPassiveSkillAction());
    if (!first) startRoutine(InitPassiveSkillIconAction());
}

// Counts an effect's remaining time down for the unit in play when the routine starts. A second
// call for the same slot and skill only replaces the remaining time and ends.
Routine mbPlayerMan::PassiveActiveTimerAction(ePassiveSkill skill, float startValue) {
    const int slot = m_PlayIndex;
    const int id = static_cast<int>(skill);
    if (slot < 0 || slot >= PARTY_MAX_NUM || id < 0 || id >= PASSIVE_SKILL_NUM) co_return;
    // This reference is held across frames, so the table must not be moved or resized while a
    // counter runs.
    float& time = m_PassiveSkillActiveTime[slot][id];
    float old = time;
    time = startValue;
    if (old > 0) co_return;  // the routine already counting goes on from the new value
    for (;;) {
        // Time runs only while this slot's unit is in play and alive. With 5 seconds set, 2
        // seconds in play and then 10 on the bench, 3 are still left when the unit returns.
        if (m_PlayIndex == slot && m_HP >= 1) {
            time = std::max(time - gameTime().deltaTime(), 0.0f);
            if (time <= 0) co_return;
        }
        co_await nextFrame();
    }
}

Routine mbPlayerMan::CheckPassiveSkillAction() {
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    // The instance is fetched anew on every check, since the HUD may go away between frames; after
    // the wait it is fetched and tested once more.
    co_await until([] {
        mbUIMan* hud = mbUIMan::Instance();
        return hud && hud->ComboObj();
    });
    mbUIMan* hud = mbUIMan::Instance();
    if (!hud || !m_Param) co_return;
    // A negative passive rate counts as 0, and the accessory part is scaled to time. A rate of 2,
    // an accessory value of 5 and a unit of 0.1 give 2.5.
    float bonus =
        std::max(GetPassiveSkillRate(ePassiveSkill::ComboTimeExtension, -1), 0.0f) +
        GetAccessoryEffectRate(eAccessoryEffect::ComboTimeAdd, m_PlayIndex) * ETC->UNIT_ACCESSORY_TIME_RATE;
    hud->ComboTimerMaxBonus(bonus);
    hud->SetComboTimer(m_Param->comboTimerBase * ComboChain);
}

Routine mbPlayerMan::InitPassiveSkillIconAction() {
    mbUIMan* hud = mbUIMan::Instance();
    co_await nextFrame();
    // Gives up if the HUD was missing or has been replaced during the frame waited, so the old
    // pointer is compared but not used.
    if (!hud || hud != mbUIMan::Instance()) co_return;
    for (int id = 0; id <= kMaxPassiveId; ++id) {
        auto skill = static_cast<ePassiveSkill>(id);
        if (GetPassiveSkillRate(skill, -1) == 0) continue;
        // An icon is left out only when there was a previous unit, GetIconOnOff is true for the
        // skill and that unit had a rate for it too.
        bool add = m_LastPlayIndex < 0 || !cCalc::GetIconOnOff(skill) ||
                   GetPassiveSkillRate(skill, m_LastPlayIndex) == 0;
        if (add) hud->AddIcon(1, id);
    }
}

Routine mbPlayerMan::AddIconNightwalkerPS1Action() {
    // Set before the wait, so the count is ready even when the HUD comes up late.
    m_NightwalkerPS1Count = NIGHTWALKER->PARTY_SKILL1_REDUCE_LIFE_TIME;
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    mbUIMan::Instance()->AddIconNightwalkerPS1();
}

// Bonuses add up instead of multiplying: Masochism 50 in a pinch, RisingLabor 20 with enough combo
// and MentalConcentration 10 give 1.8. The slot argument is ignored.
float mbPlayerMan::SkillDownTimePassiveSkillEffect(int) const {
    auto rate = [this](ePassiveSkill s) { return GetPassiveSkillRate(s, -1); };
    float a = 1;
    if (float r = rate(ePassiveSkill::Masochism); r > 0 && InPinch(*this, KNIGHT->MASOCHISM_RATE))
        a = r * 0.01f + 1;
    if (float r = rate(ePassiveSkill::RisingLabor); r > 0) {
        mbUIMan* hud = mbUIMan::Instance();
        if (hud && hud->GetComboNum() >= HUNTER->RISING_LABOR_NUM) a += r * 0.01f;
    }
    if (float r = rate(ePassiveSkill::MentalConcentration); r > 0) a += r * 0.01f;
    return std::max(a, 0.01f);
}

// CrisisFood counts only for the unit in play, whose state InPinch reads, while JoyOfMuso counts
// for any slot. Its constant is a divisor and must not be 0: a CrisisFood rate of 50 gives 1.5,
// and a charge time of 0.5 turns that into 3.
float mbPlayerMan::BombDownTimePassiveSkillEffect(int playId) const {
    float a = 1;
    if (float r = GetPassiveSkillRate(ePassiveSkill::CrisisFood, -1);
        playId == m_PlayIndex && r > 0 && InPinch(*this, KNIGHT->CRISIS_FOOD_RATE))
        a = r * 0.01f + 1;
    if (GetPassiveSkillRate(ePassiveSkill::JoyOfMuso, -1) > 0) a = a / WIZARD->JOY_OF_MUSO_BOMB_CHARGE_TIME;
    return std::max(a, 0.01f);
}

float mbPlayerMan::SkillCoolDownReduceTime(int playId) const {
    if (playId < 0 || playId >= static_cast<int>(m_PlayerInfo.size()) || !m_PlayerInfo[playId]) return 0;
    float sum = 0;
    float unit = ETC->UNIT_ACCESSORY_TIME_RATE;
    for (const cAccessoryEffectInfomation& a : m_PlayerInfo[playId]->accessoryEffects) {
        if (a.effect == eAccessoryEffect::CoolDownTimeReduce) sum += a.param * unit;
        // The orb accessory adds to the reduction only while a power orb is active. Several
        // accessories of either kind add up.
        if (a.effect == eAccessoryEffect::PowOrbDownTmeExtend && m_PowerOrbCounter > 0) sum += a.param * unit;
    }
    return sum;
}

float mbPlayerMan::SkillCoolDownAddScale(int playId) const {
    return GetCustomSkillRate(GM::eCustomSkillType::ASCoolSpeed, playId);
}

// Without an active orb the factor is a neutral 1. Awakening raises the orb's own factor by a
// percentage: a POWER_ORB_RATE of 2 with Awakening at 50 gives 3.
float mbPlayerMan::PowerOrbRate() const {
    if (m_PowerOrbCounter <= 0) return 1;
    return POWER_ORB_RATE * (GetPassiveSkillRate(ePassiveSkill::Awakening, -1) * 0.01f + 1);
}

}  // namespace Braxo::Play
