// The challenge tally of the current play: which bosses fell to which units, how many enemies fell
// to shots, bombs and action skills, whether a boss fell before the party took any damage, how many
// units went down and whether the time ran out. The battle writes it while it runs; the stage end
// carries it to the server for the challenges (missions).
#pragma once

#include <cstdint>
#include <vector>

#include "server/records/challenge_records.h"

namespace Braxo::View {

class cChallenge final {
  public:
    struct cDefeatBossInfo {
        int64_t BossId = 0;
        int64_t DefeatCount = 1;
        std::vector<int64_t> UnitId;  // the unit kind of each defeat, in order

        Network::cDefeatBossParam convert() const { return {BossId, DefeatCount, UnitId}; }
    };

    static cChallenge& instance();

    // A stage start, a retry or a restart: nothing of the last play counts.
    void reset();
    void killEnemyByShot() { ++m_defeatShotCount; }
    void killEnemyByBomb() { ++m_defeatBombCount; }
    void killEnemyByActionSkill() { ++m_defeatActionSkillCount; }
    // One more defeat of that boss, by the unit kind that dealt the last hit.
    void defeatBoss(int64_t bossId, int64_t unitId);
    void clearStageNoDamage() { m_clearNoDamage = true; }
    void downUnit(int64_t /*unitId*/) { ++m_downUnitCount; }
    void reviveUnit(int64_t count) { m_downUnitCount -= count; }

    // The stage timer ran out. In an endless-floor set only the set's last floor decides.
    void setTimeUp(bool value);
    bool timeUp() const { return m_timeUp; }

    Network::cChallengeParamInfo getStageChallengeParam() const;
    std::vector<Network::cDefeatBossParam> convertDefeatBossList() const;
    int64_t getDownUnitCount() const { return m_downUnitCount; }

    // The remainder of the play order by the set's floor count, a division by 0 counting as 0:
    // with 0 floors the order itself, with -1 always 0.
    static int64_t floorRemainder(int64_t order, int64_t battleCount);

  private:
    cChallenge() = default;

    std::vector<cDefeatBossInfo> m_defeatBossList;
    int64_t m_defeatShotCount = 0;
    int64_t m_defeatBombCount = 0;
    int64_t m_defeatActionSkillCount = 0;
    bool m_clearNoDamage = false;
    int64_t m_downUnitCount = 0;
    bool m_timeUp = false;
};

}  // namespace Braxo::View
