// The element rule, skill reach, shot identities and classifications of the battle math.
#include "battle/party/calc.h"

namespace Braxo::Play {

using GM::eElement;
using GM::ePassiveSkill;
using Sys::eSeId;

namespace {

// 1 when the attacker is favoured, -1 when disfavoured, 0 otherwise; None and Nothing are neutral.
int elementAdvantage(eElement atk, eElement def) {
    using enum eElement;
    // Flame beats Breeze, Breeze beats Aqua and Aqua beats Flame, each with a matching loss. Light
    // and Dark are each favoured against the other, so neither attack is ever disfavoured.
    switch (atk) {
        case Flame:
            return def == Breeze ? 1 : def == Aqua ? -1 : 0;
        case Aqua:
            return def == Flame ? 1 : def == Breeze ? -1 : 0;
        case Breeze:
            return def == Aqua ? 1 : def == Flame ? -1 : 0;
        case Light:
            return def == Dark ? 1 : 0;
        case Dark:
            return def == Light ? 1 : 0;
        default:
            return 0;
    }
}

}  // namespace

float cCalc::ElementRate(eElement atk, eElement def, bool toUnit) {
    switch (elementAdvantage(atk, def)) {
        case 1:
            return toUnit ? WIN_VAL2U : WIN_VAL;
        case -1:
            return toUnit ? LOSE_VAL2U : LOSE_VAL;
        default:
            return NORMAL_VAL;
    }
}

// The second table: Light beats Dark, and Dark loses to Light.
float cCalc::ElementWin(eElement atk, eElement def) {
    // This pair must be caught before the shared rule, which calls Dark favoured against Light and
    // would give 1.5.
    if (atk == eElement::Dark && def == eElement::Light) return 0.5f;
    switch (elementAdvantage(atk, def)) {
        case 1:
            return 1.5f;
        case -1:
            return 0.5f;
        default:
            return 1;
    }
}

// Reduces a rate to its sign around exactly 1: 1.5 gives 1, 0.5 gives -1.
int cCalc::ConvElement(float elem) {
    if (elem > 1) return 1;
    if (elem < 1) return -1;
    return 0;
}

// Goes back from the sign to a rate, but the size is lost: whatever rate above 1 was reduced,
// WIN_VAL comes back.
float cCalc::ConvSignToElement(int val) {
    if (val > 0) return WIN_VAL;
    if (val < 0) return LOSE_VAL;
    return 1;
}

// The comparison with 1 is exact, so a neutral rate must arrive as precisely 1 to get the plain
// hit sound.
eSeId cCalc::GetBossDamageSe(float elem) {
    if (elem == 1) return eSeId::BO_DAMAGE_hit;
    return elem > 1 ? eSeId::BO_DAMAGE_hit_weak : eSeId::BO_DAMAGE_hit_strong;
}

eSeId cCalc::GetEnemyDamageSe(float elem) {
    if (elem == 1) return eSeId::EN_DAMAGE_hit;
    return elem > 1 ? eSeId::EN_DAMAGE_hit_weak : eSeId::EN_DAMAGE_hit_strong;
}

Color cCalc::ElementColor(eElement ele) {
    int i = static_cast<int>(ele);
    // Values outside 0 to 6 fall back to the first colour, so m_Colors needs at least seven
    // entries.
    return i >= 0 && i < 7 ? m_Colors[i] : m_Colors[0];
}

ePartySkillScope cCalc::GetScope(ePassiveSkill val) {
    bool self = val == ePassiveSkill::HealerPartySkill04 || val == ePassiveSkill::NightwalkerPartySkill01;
    return self ? ePartySkillScope::Self : ePartySkillScope::All;
}

ePartySkillScope cCalc::GetEffectScope(ePassiveSkill val) {
    int v = static_cast<int>(val);
    // The ranges are raw enumerator values, so renumbering ePassiveSkill would silently change
    // them. The gaps are meaningful: 15, 26, 48 to 52 and 71 to 73 reach the whole party.
    bool self = (v >= 10 && v <= 14) || (v >= 16 && v <= 25) || (v >= 27 && v <= 47) ||
                (v >= 53 && v <= 70) || v == 74 || (v >= 181 && v <= 184);
    return self ? ePartySkillScope::Self : ePartySkillScope::All;
}

bool cCalc::GetIconOnOff(ePassiveSkill val) {
    switch (static_cast<int>(val)) {
        case 10:
        case 11:
        case 12:
        case 13:
        case 18:
        case 34:
        case 36:
        case 40:
        case 45:
        case 54:
        case 59:
        case 66:
        case 181:
            return true;
        default:
            return false;
    }
}

// Linear from befv at level 1 to mefv at level 5, hence the 0.25. With 10 and 30, level 3 gives
// 20. Levels are not clamped, so level 6 gives 35.
float cCalc::GetSkillEffect(float befv, float mefv, int pslv) {
    return befv + (mefv - befv) * static_cast<float>(pslv - 1) * 0.25f;
}

bool cCalc::CheckPlayerShot(GM::ePlayerShot shot, const std::vector<GM::ePlayerShot>& table) {
    for (GM::ePlayerShot s : table)
        if (s == shot) return true;
    return false;
}

bool cCalc::IsLimitedRules(GM::eStageCondition condition) {
    int c = static_cast<int>(condition);
    return c >= 16 && c <= 24;
}

bool cCalc::IsZakoBoss(GM::eBossId id) {
    int v = static_cast<int>(id);
    return v >= 51 && v <= 90;
}

mbEntryMan::eChestType cCalc::GetChestType(mbEntryTable::eMapGimmickKind kind) {
    using enum mbEntryMan::eChestType;
    int k = static_cast<int>(kind);
    // Both ends of these ranges are included; the values between them, 99 to 105, are no chest.
    if (k == 25 || (k >= 92 && k <= 98)) return Small;
    if (k >= 106 && k <= 113) return Large;
    if (k >= 114 && k <= 121) return Coin;
    return None;
}

GM::eSpecialSpec cCalc::CounterStageGimmick(mbEntryTable::eStageGimmickAction gimmick) {
    using enum GM::eSpecialSpec;
    // Indexed directly by the gimmick's value, so the order must follow eStageGimmickAction: 1
    // gives HeatWaveInvalid and 13 ShotSealedInvalid. A new entry also needs the upper bound below
    // raised.
    static constexpr GM::eSpecialSpec kCounters[] = {
        None,
        HeatWaveInvalid,
        ColdWaveInvalid,
        StrongAcidMistInvalid,
        FogInvalid,
        DarknessInvalid,
        CurseOfDorkInvalid,
        WeaponWeakeningInvalid,
        ItemsTransparencyInvalid,
        TimeCounterFasterInvalid,
        ActionSkillSealedInvalid,
        StalkerInvalid,
        BombSealedInvalid,
        ShotSealedInvalid,
    };
    int g = static_cast<int>(gimmick);
    return g >= 0 && g <= 13 ? kCounters[g] : None;
}

}  // namespace Braxo::Play
