// The rules of the battle math that read the party: the critical roll, skill reach over the roster and
// the Nightwalker's stab-shot table.
#include "battle/party/calc.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "engine/base/random.h"

namespace Braxo::Play {

// Answers three party rules without changing the party: a critical roll against the party's rate,
// a skill's reach as a bit mask of slots, and a table entry by level. Absent data gives a neutral
// answer, false or 0, instead of failing.
bool cCalc::Critical() {
    auto man = mbPlayerMan::Instance().get();
    // Drawn before the party check, so the shared random sequence advances even when the answer is
    // false.
    float roll = Random::shared().value();
    if (!man || !man->Param()) return false;
    return roll < man->Param()->criticalRate;
}

int cCalc::GetScopes(GM::ePassiveSkill val1, int idx, bool effect) {
    ePartySkillScope scope = effect ? GetEffectScope(val1) : GetScope(val1);
    int v = static_cast<int>(scope);
    // All and Self are answered before the party is looked up. 15 sets bits 0 to 3 whoever is
    // present, and Self with idx 2 gives 4.
    if (scope == ePartySkillScope::All) return 15;
    if (scope == ePartySkillScope::Self) return 1 << idx;
    auto man = mbPlayerMan::Instance().get();
    if (!man) return 0;
    int mask = 0;
    const auto& roster = man->m_PlayerInfo;
    for (size_t i = 0; i < roster.size() && i < mbPlayerMan::PARTY_MAX_NUM; ++i) {
        const cPlayerInformation* p = roster[i].get();
        if (!p) continue;
        int gender = static_cast<int>(p->gender);
        bool in = false;
        if (v >= 3 && v <= 5)
            in = static_cast<int>(p->playerClass) == v - 2;
        else if (v == 6 || v == 7)
            in = gender == v - 5 || p->gender == GM::eUnitGender::Unknown;
        else if (v == 8)
            in = p->gender == GM::eUnitGender::Unknown;
        else if (v >= 9 && v <= 15)
            in = static_cast<int>(p->family) == v - 8;
        else if (v >= 16 && v <= 20)
            in = static_cast<int>(p->element) == v - 15;
        if (in) mask |= 1 << i;
    }
    return mask;
}

int cCalc::NightwalkerStabEntry(int level) {
    const std::vector<int>& entries = NightwalkerTable().NIGHTWALKER_STAB1_TABLE;
    if (entries.empty()) return 0;
    // Levels outside the table use its nearest end: with three entries, level 5 reads index 2 and
    // level -1 reads index 0.
    return entries[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(entries.size()) - 1))];
}

}  // namespace Braxo::Play
