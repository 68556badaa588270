// The record of one play that the server checks with the stage end: a log of scoring events written
// by the battle while it runs, and one table each of the enemies, boss parts and units met. The log
// goes up in compressed pieces; the result view sends the first with the stage end and the rest one
// by one after it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/gm_enums.h"
#include "content/master/enemy_data.h"
#include "engine/base/bytes.h"
#include "server/records/stage_play_records.h"

namespace Braxo::View {

class cStagePlayInfo final {
  public:
    // Every entry begins with the stage id, its kind, its amount and the server time.
    static constexpr int DefaultParam = 4;
    static constexpr int MaxParam = 10;
    static constexpr size_t ReservedEntries = 50000;

    using eGetScoreState = GM::eGetScoreState;
    using eGetComboState = GM::eGetComboState;
    using eGetCoinState = GM::eGetCoinState;

    // One log entry kept inline: the play can log tens of thousands of them.
    struct Entry {
        std::array<float, MaxParam> param{};
        uint8_t count = 0;
    };

    static cStagePlayInfo& instance();

    // Clears the log and the three tables; only a successful stage start does this.
    static void Reset();
    // A score or coin entry: score added, base score, element rate, bonus rate, combo count used and
    // the roster index of the unit on the field (its HP rate is taken from the party manager).
    static void GetScore(eGetScoreState state, int64_t score, int64_t defScore, float elem, float bonus,
                         int combo, int playerIndex);
    static void GetCombo(eGetComboState state, int count);
    // Coin pick-ups are logged through GetScore.
    static void GetCoin(eGetCoinState /*state*/, int /*count*/) {}
    static void DefeatEnemy(int playerIndex, int enemyId, int64_t damage, int monsterGimmick,
                            int stageGimmick, int attackType);
    static void DefeatBoss(int playerIndex, int bossId, int64_t damage, int monsterGimmick, int stageGimmick,
                           int attackType);
    static void DefeatGimmick(int playerIndex, int gimmickId, int64_t damage, int monsterGimmick,
                              int stageGimmick, int attackType);
    static void GetPoint(int itemId, int64_t point);

    // Table entries, each once per id and level (bosses also per part, units per id).
    static void RegistEnemy(const Network::cStagePlayEnemy* enemy);
    static void RegistBossParts(const std::vector<Network::cStagePlayEnemy>& parts);
    // Every part of the boss, each as an entry with its part number from 1; nothing without a boss.
    static void RegistBoss(const GM::cBossParam* boss);
    static void RegistUnit(const Network::cStagePlayUnit* unit);

    // Piece 0, the piece count and the tables into the stage-end request.
    static void SetStagePlayInfo(Network::cEndStageParameter& param);
    static int calculateSendCount();
    static Bytes getDividePlayInfo(int index);

    // The uncompressed text of a piece, as the server reads it after inflating.
    static std::string pieceText(int index);

    const std::vector<Entry>& log() const { return m_playInfo; }
    const std::vector<Network::cStagePlayEnemy>& enemies() const { return m_enemy; }
    const std::vector<Network::cStagePlayEnemy>& bosses() const { return m_boss; }
    const std::vector<Network::cStagePlayUnit>& units() const { return m_unit; }

  private:
    cStagePlayInfo();
    void append(eGetScoreState state, float amount, std::initializer_list<float> rest);
    static void defeat(eGetScoreState state, int playerIndex, int id, int64_t damage, int monsterGimmick,
                       int stageGimmick, int attackType);

    std::vector<Entry> m_playInfo;
    std::vector<Network::cStagePlayEnemy> m_enemy;
    std::vector<Network::cStagePlayEnemy> m_boss;
    std::vector<Network::cStagePlayUnit> m_unit;
};

}  // namespace Braxo::View
