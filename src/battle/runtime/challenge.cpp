/*
 * Keeps one process-wide tally that the battle adds to and that is turned into a server record at
 * the end. The single instance outlives each play, so reset must run before a new one is counted.
 * Time-up and downed units stay out of the record and have their own getters.
 */
#include "battle/runtime/challenge.h"

#include "server/global_value.h"
#include "server/records/stage_play_records.h"

namespace Braxo::View {

cChallenge& cChallenge::instance() {
    static cChallenge s_instance;
    return s_instance;
}

void cChallenge::reset() {
    m_defeatBossList.clear();
    m_defeatShotCount = 0;
    m_defeatBombCount = 0;
    m_defeatActionSkillCount = 0;
    m_clearNoDamage = false;
    m_downUnitCount = 0;
    m_timeUp = false;
}

// Keeps one entry per boss id. Boss 7 felled by unit 3 and then by unit 5 gives DefeatCount 2 and
// UnitId {3, 5}.
void cChallenge::defeatBoss(int64_t bossId, int64_t unitId) {
    for (auto& boss : m_defeatBossList) {
        if (boss.BossId != bossId) continue;
        ++boss.DefeatCount;
        boss.UnitId.push_back(unitId);
        return;
    }
    m_defeatBossList.push_back({bossId, 1, {unitId}});
}

int64_t cChallenge::floorRemainder(int64_t order, int64_t battleCount) {
    const int64_t whole = battleCount == 0 ? 0 : order / battleCount;
    return order - whole * battleCount;
}

void cChallenge::setTimeUp(bool value) {
    auto& s = Sys::cGlobalValue::instance();
    if (s.playCategory() == GM::eStageCategory::InfiniteTry) {
        const int64_t battleCount = s.stageData ? s.stageData->battle_count : 0;
        // With 5 floors, order 10 leaves 0 and sets the flag; order 7 leaves 2 and the flag keeps
        // its old value, whatever was passed. Without stage data only order 0 gets through.
        if (floorRemainder(s.playOrder(), battleCount) != 0) return;
    }
    m_timeUp = value;
}

std::vector<Network::cDefeatBossParam> cChallenge::convertDefeatBossList() const {
    std::vector<Network::cDefeatBossParam> list;
    list.reserve(m_defeatBossList.size());
    for (const auto& boss : m_defeatBossList) list.push_back(boss.convert());
    return list;
}

Network::cChallengeParamInfo cChallenge::getStageChallengeParam() const {
    auto& s = Sys::cGlobalValue::instance();
    Network::cChallengeParamInfo info;
    info.stage_category = s.playCategory();
    info.stage_difficulty = s.playDifficulty();
    info.defeat_boss_list = convertDefeatBossList();
    info.defeat_action_skill = m_defeatActionSkillCount;
    info.defeat_bomb = m_defeatBombCount;
    info.defeat_shot = m_defeatShotCount;
    info.clear_no_damage = m_clearNoDamage;
    return info;
}

}  // namespace Braxo::View
