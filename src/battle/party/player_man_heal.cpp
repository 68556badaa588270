// Maximum life at battle start and every heal of the party: by points and by a share of maximum life,
// the heal effects, revival healing, the party's life totals, and the routines of the heal passive
// skills and the Healer party skills.
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/hud/ui_man.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using GM::eAccessoryEffect;
using GM::eCustomSkillType;
using GM::ePassiveSkill;

namespace {

constexpr int kSkillTablePattern = 7;  // the action-skill launch table among the merged tables
constexpr int kHealEffectEntry = 80;   // the heal effect on the unit
constexpr int kHealIconEntry = 81;     // the heal effect on a unit's icon
constexpr float kHealEffectLife = 1.5f;
constexpr Sys::eSeId kHealSe = static_cast<Sys::eSeId>(5701);

// An entry is found by adding it to the table's base index: with a base of 400, entry 80 is launch
// index 480. Without the manager, or when that table is not among the merged ones, the result is
// empty and callers show no effect.
Ref<GameObject> healEffectOrg(int entry) {
    mbBulletMan* bman = mbBulletMan::Instance();
    if (!bman || kSkillTablePattern >= static_cast<int>(bman->m_BaseIndex.size())) return {};
    return bman->GetSkillOrg(bman->m_BaseIndex[kSkillTablePattern] + entry);
}

// Null covers both an index out of range and a slot without a record, so callers need one test.
cPlayerInformation* slotRecord(mbPlayerMan& man, int slot) {
    if (slot < 0 || slot >= static_cast<int>(man.m_PlayerInfo.size())) return nullptr;
    return man.m_PlayerInfo[slot].get();
}

}  // namespace

// The current life of the unit on the field is in m_HP and that of the others in their records.
// Taking one source per slot keeps the fielded unit from being counted twice.
int64_t mbPlayerMan::HPAll() const {
    int64_t sum = 0;
    for (int slot = 0; slot < static_cast<int>(m_PlayerInfo.size()); ++slot) {
        if (slot == m_PlayIndex)
            sum += m_HP;
        else if (m_PlayerInfo[slot])
            sum += m_PlayerInfo[slot]->hP;
    }
    return sum;
}

float mbPlayerMan::HP_Rate() const {
    // The test for 0 prevents a division by zero; missing unit data also reads as no life.
    if (!m_Param || m_Param->boostLife == 0) return 0;
    return static_cast<float>(m_HP) / static_cast<float>(m_Param->boostLife);
}

// Adds percentages up into one fraction. LifeBoost 20, SameOccupationLifeBoost 5 with three
// Knights, EquivalentExchange 10 and an accessory of 8 give 0.20 + 0.15 - 0.10 + 0.08 = 0.33.
float mbPlayerMan::LifePassiveSkillEffect(int playId) const {
    float a = 0;
    if (float r = GetPassiveSkillRate(ePassiveSkill::LifeBoost, playId); r > 0) a = r * 0.01f;
    if (float r = GetPassiveSkillRate(ePassiveSkill::SameOccupationLifeBoost, playId); r > 0) {
        int knights = 0;
        // The whole roster is counted, the unit itself included when it is a Knight; empty slots
        // are passed over.
        for (const auto& p : m_PlayerInfo)
            if (p && p->playerClass == GM::eUnitClass::Knight) ++knights;
        a += r * 0.01f * static_cast<float>(knights);
    }
    // This one is a cost, so the total can fall below 0.
    if (float e = GetPassiveSkillRate(ePassiveSkill::EquivalentExchange, playId); e != 0) a -= e * 0.01f;
    return GetAccessoryEffectRate(eAccessoryEffect::LifeRateAdd, playId) * 0.01f + a;
}

// Sets every unit's maximum life and fills its record to it, so a call in the middle of a battle
// would restore all the records. m_HP is not written here.
void mbPlayerMan::SetLifeEffect(const std::vector<float>& rates) {
    for (int p = 0; p < static_cast<int>(m_PlayerInfo.size()); ++p) {
        cPlayerInformation* r = m_PlayerInfo[p].get();
        if (!r) continue;
        // A slot without a given rate keeps its life unscaled.
        float factor = p < static_cast<int>(rates.size()) ? rates[p] : 1.0f;
        float e = LifePassiveSkillEffect(p);
        float c = GetCustomSkillRate(eCustomSkillType::Life, p);
        float v = GetAccessoryEffectRate(eAccessoryEffect::LifeValueAdd, p);
        if (e + c != 0 || v != 0) {
            // The percentages act on base life only; the flat values are added after them and the
            // factor scales the whole. Life 1000 with e 0.2, c 0.1 and v 50, no HumanLifeAdd and
            // factor 1 gives 50 + 1300 = 1350.
            float life =
                (static_cast<float>(HumanLifeAdd) + (v + (e + c + 1) * static_cast<float>(r->life))) * factor;
            // Since the bonuses can be negative, the result is held at 1 or more.
            r->boostLife = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(life)));
        } else {
            r->boostLife = toLong(static_cast<float>(r->life + HumanLifeAdd) * factor);
        }
        r->hP = r->boostLife;
    }
}

// A negative index means the unit on the field. Current life is not tested, so a unit at 0 is
// raised too; ReviveLife depends on that, and other callers check for living units themselves.
void mbPlayerMan::PlayerHeal(int64_t val, int playerIndex) {
    int slot = playerIndex < 0 ? m_PlayIndex : playerIndex;
    // The bonus is rounded up: 101 points at a rate of 20 give 20.2, so 21 are added. BeastHealAdd
    // comes afterwards and is not scaled.
    if (float r = GetPassiveSkillRate(ePassiveSkill::HealerPartySkill01, -1); r > 0)
        val += static_cast<int64_t>(std::ceil(static_cast<float>(val) * (r * 0.01f)));
    val += BeastHealAdd;
    int hudIndex = slot;
    if (slot == m_PlayIndex && m_Param) {
        // m_HP and the record are written together, so code reading either one sees the same life.
        m_HP = std::min(m_HP + val, m_Param->boostLife);
        if (cPlayerInformation* r = slotRecord(*this, slot)) r->hP = m_HP;
        // The HUD is given -1 for the unit on the field and the slot number for the others.
        hudIndex = -1;
    } else if (cPlayerInformation* r = slotRecord(*this, slot)) {
        r->hP = std::min(r->hP + val, r->boostLife);
    } else {
        return;
    }
    // The HUD gets the whole heal, not the part that fitted: 300 points on a unit missing 100 are
    // passed on as 300.
    if (mbUIMan* hud = mbUIMan::Instance()) hud->PlayerHeal(val, hudIndex);
}

// The rate is a fraction of maximum life, so 0.25 heals a quarter. Unlike PlayerHeal, this leaves
// units at 0 life alone and then tells the HUD nothing.
void mbPlayerMan::HealByRate(float rate, int playerIndex, const std::vector<ePassiveSkill>* ignore) {
    int slot = playerIndex < 0 ? m_PlayIndex : playerIndex;
    // Callers can list HealerPartySkill01 to leave its bonus out. Otherwise a skill rate of 20
    // turns a heal of 0.10 into 0.12.
    if (!CheckPassiveSkill(ignore, ePassiveSkill::HealerPartySkill01)) {
        if (float r = GetPassiveSkillRate(ePassiveSkill::HealerPartySkill01, -1); r > 0)
            rate = r * rate * 0.01f + rate;
    }
    cPlayerInformation* record = slotRecord(*this, slot);
    int64_t amount = 0;
    int hudIndex = slot;
    if (slot == m_PlayIndex && m_Param) {
        if (m_HP < 1) return;
        amount =
            BeastHealAdd + static_cast<int64_t>(std::ceil(rate * static_cast<float>(m_Param->boostLife)));
        m_HP = std::min(m_HP + amount, m_Param->boostLife);
        if (record) record->hP = m_HP;
        hudIndex = -1;
    } else {
        if (!record || record->hP < 1) return;
        amount = BeastHealAdd + static_cast<int64_t>(std::ceil(rate * static_cast<float>(record->boostLife)));
        record->hP = std::min(record->hP + amount, record->boostLife);
    }
    if (mbUIMan* hud = mbUIMan::Instance()) hud->PlayerHeal(amount, hudIndex);
}

// Only shows the heal; life changes in PlayerHeal or HealByRate. Each bit of the flag is a slot,
// so 5 means slots 0 and 2.
void mbPlayerMan::HealEffect(int targetFlag) {
    mbBulletMan* bman = mbBulletMan::Instance();
    mbUIMan* hud = mbUIMan::Instance();
    GameObject* unit = bman ? bman->m_PlayerObj.get() : nullptr;
    if (targetFlag & (1 << m_PlayIndex)) {
        Ref<GameObject> org = healEffectOrg(kHealEffectEntry);
        if (org && unit) {
            Ref<GameObject> fx = instantiate(*org, unit->transform().position(), Quaternion{},
                                             LayerContainer(eCollisionLayer::EFFECT));
            if (fx) {
                // It follows whichever unit is on the field.
                Ref<mbFollow> follow = fx->getComponent<mbFollow>();
                // The effect needs a follow component to stay with the unit, so one is added when
                // the original has none.
                if (!follow) follow = fx->addComponent<mbFollow>();
                follow->m_TargetObj = bman->m_PlayerObj;
                follow->m_TargetIsPlayer = true;
                follow->m_ChangeMode = mbFollow::eChangeMode::Follow;
                destroy(fx, kHealEffectLife);
            }
        }
    }
    if (Ref<GameObject> org = healEffectOrg(kHealIconEntry); org && hud) {
        for (int slot = 0; slot < static_cast<int>(m_PlayerInfo.size()); ++slot) {
            if (!(targetFlag & (1 << slot))) continue;
            if (Ref<GameObject> placed = hud->PlayerEffect(org, slot)) destroy(placed, kHealEffectLife);
            hud->RecoveryEff(slot, false, false);
        }
    }
    // The sound plays once per call, however many slots are set, so callers gather all targets
    // into one flag.
    Sys::cSe::PlayOneShot(kHealSe);
}

void mbPlayerMan::ReviveLife(int playerId, int64_t val) {
    HealEffect(1 << playerId);
    // HealByRate would not do here, as it returns for a unit without life.
    PlayerHeal(val, playerId);
}

// Belongs to the unit on the field when it starts. It ends for good once that unit leaves the
// field or falls, and must be started again to resume.
Routine mbPlayerMan::HealAction(int val) {
    const int s = m_PlayIndex;
    for (;;) {
        float time = KNIGHT->HEAL_INTERVAL;
        while (time > 0 && m_PlayIndex == s && m_HP >= 1) {
            time -= gameTime().deltaTime();
            co_await nextFrame();
        }
        if (m_PlayIndex != s || m_HP < 1) co_return;
        // The living are collected first, so one effect call covers them all and a fallen unit is
        // not raised by the PlayerHeal below.
        int flag = 0;
        for (int slot = 0; slot < static_cast<int>(m_PlayerInfo.size()); ++slot) {
            int64_t hp = slot == m_PlayIndex ? m_HP : (m_PlayerInfo[slot] ? m_PlayerInfo[slot]->hP : 0);
            if (hp >= 1) flag |= 1 << slot;
        }
        HealEffect(flag);
        for (int slot = 0; slot < static_cast<int>(m_PlayerInfo.size()); ++slot)
            if (flag & (1 << slot)) PlayerHeal(val, slot);
    }
}

Routine mbPlayerMan::DamageRecoveryAction(int64_t val) {
    const int s = m_PlayIndex;
    // After this frame the unit may have changed or fallen; then neither the cool-down nor the
    // icon starts.
    co_await nextFrame();
    if (m_PlayIndex != s || m_HP == 0 || GetPassiveSkillRate(ePassiveSkill::DamageRecovery, -1) == 0)
        co_return;
    // The cool-down runs from here, not from the moment the life is given back.
    startRoutine(CoolDownAction(ePassiveSkill::DamageRecovery, KNIGHT->DAMAGE_RECOVERY_COOL_DOWN_TIME));
    if (mbUIMan* hud = mbUIMan::Instance()) hud->AddIcon(1, static_cast<int>(ePassiveSkill::DamageRecovery));
    float time = KNIGHT->DAMAGE_RECOVERY_TIME1;
    while (time > 0) {
        // The delay stands still while another unit is on the field and goes on when this one
        // returns.
        if (m_PlayIndex == s) time -= gameTime().deltaTime();
        co_await nextFrame();
    }
    // Checked again, because the unit may have left or fallen during the last awaited frame.
    if (m_PlayIndex == s && m_HP > 0) {
        HealEffect(1 << s);
        PlayerHeal(val, s);
    }
}

// The heal phase waits at least a frame per heal, so an interval of 0 cannot loop within one frame.
Routine mbPlayerMan::DesperateSituationHealAction(int idx, int val) {
    cPlayerInformation* record = slotRecord(*this, idx);
    if (!record) co_return;
    const cKnightEigenvalue& knight = *KNIGHT;
    // Two limits keep healing from flickering around one value. With 1000 life and rates of 0.3
    // and 0.5 it starts at 300 or less and goes on until 500. Both are worked out once, so a later
    // change of maximum life is not seen.
    const int64_t pinch =
        toLong(static_cast<float>(record->boostLife) * knight.DESPERATE_SITUATION_HEAL_RATE1);
    const int64_t safe =
        toLong(static_cast<float>(record->boostLife) * knight.DESPERATE_SITUATION_HEAL_RATE2);
    for (;;) {
        co_await until([this, idx] { return m_PlayIndex == idx; });
        while (m_PlayIndex == idx && m_HP > pinch) co_await nextFrame();
        // The unit left the field before its life was low, so the wait starts over.
        if (m_PlayIndex != idx) continue;
        m_DesperateSituation[idx] = true;
        while (m_PlayIndex == idx && m_HP >= 1 && m_HP < safe) {
            HealEffect(1 << idx);
            PlayerHeal(val, -1);
            float wait = knight.DESPERATE_SITUATION_HEAL_INTERVAL;
            // The interval passes only while the unit is on the field. If it is swapped out during
            // the wait, the routine stays here with m_DesperateSituation still true until it
            // returns.
            do {
                co_await nextFrame();
                if (m_PlayIndex == idx) wait -= gameTime().deltaTime();
            } while (wait > 0);
        }
        m_DesperateSituation[idx] = false;
        // A unit at 0 life passes every loop above without waiting, so this frame is what lets the
        // game go on.
        co_await nextFrame();
    }
}

// Works once per start: the first time the unit is on the field with low life, the routine
// launches the heal and ends. Life of 0 also meets the condition, and then it ends without
// healing.
Routine mbPlayerMan::HealerPartySkill02Action(int idx, float val) {
    cPlayerInformation* record = slotRecord(*this, idx);
    if (!record) co_return;
    const int64_t pinch = toLong(static_cast<float>(record->boostLife) * HEALER->BLESSING_PINCH_RATE);
    co_await until([this, idx, pinch] { return m_PlayIndex == idx && m_HP <= pinch; });
    if (m_HP >= 1) startRoutine(HealerPartySkillAction(1 << idx, val, HEALER->BLESSING_WAIT));
}

// The effect shows at once and the life follows after the wait. Life is read after the wait, so a
// target that fell meanwhile gets nothing, and a change of unit is taken into account.
Routine mbPlayerMan::HealerPartySkillAction(int targetFlag, float val, float waitTime) {
    HealEffect(targetFlag);
    const int rosterSize = static_cast<int>(m_PlayerInfo.size());
    float time = waitTime;
    while (time > 0) {
        time -= gameTime().deltaTime();
        co_await nextFrame();
    }
    for (int slot = 0; slot < rosterSize && slot < static_cast<int>(m_PlayerInfo.size()); ++slot) {
        if (!(targetFlag & (1 << slot))) continue;
        int64_t hp = slot == m_PlayIndex ? m_HP : (m_PlayerInfo[slot] ? m_PlayerInfo[slot]->hP : 0);
        if (hp > 0) HealByRate(val, slot, nullptr);
    }
}

}  // namespace Braxo::Play
