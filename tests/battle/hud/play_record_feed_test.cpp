// What the battle's score, coin and combo operations write into the play record: one row per
// operation, with the entry's kind, length and the values the server reads.
#include <gtest/gtest.h>

#include <functional>

#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/stage_play_info.h"
#include "content/gm_enums.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

using GM::eGetScoreState;
using View::cStagePlayInfo;

// Joins a HUD and a combo widget through m_Combo, so a score added through the HUD can take the
// running combo into account. The score, the coin total and the play record are static, so they
// outlive each test: the constructor clears them and the destructor empties the record again.
class PlayRecordFeed : public ::testing::Test {
  public:
    PlayRecordFeed() {
        hudObject = GameObject::create("HUD");
        hud = hudObject->addComponent<mbUIMan>();
        comboObject = GameObject::create("Combo");
        combo = comboObject->addComponent<mbUICombo>();
        hud->m_Combo = combo;
        mbUIMan::m_ScoreNum = 0;
        mbUIMan::m_CoinNum = 0;
        cStagePlayInfo::Reset();
    }
    ~PlayRecordFeed() override { cStagePlayInfo::Reset(); }

    // Declared ahead of the references, so it is built before them and destroyed after them.
    Engine engine;
    Ref<GameObject> hudObject, comboObject;
    Ref<mbUIMan> hud;
    Ref<mbUICombo> combo;
};

TEST_F(PlayRecordFeed, EachScoringOperationWritesItsEntry) {
    struct Row {
        const char* what;
        // Takes the fixture as an argument, which lets captureless lambdas in the table reach its
        // members; those must be public for access through a base reference.
        std::function<void(PlayRecordFeed&)> act;
        eGetScoreState kind;
        int length;
        float amount;
        std::vector<std::pair<int, float>> values;  // index, value
    };
    const Row rows[] = {
        {"a defeat's score, chain 10 and element factor 2",
         [](PlayRecordFeed& t) {
             // A count of 11 is recorded as chain 10 and the factor 1.5 as 2: 100 x 2 = 200, and a
             // tenth more for the chain makes 220.
             t.combo->m_ComboNum = 11;
             t.hud->AddScore(100, 1.5f, 1, eGetScoreState::Enemy, false);
         },
         eGetScoreState::Enemy,
         10,
         220,
         {{4, 2}, {5, 1}, {6, 100}, {7, 10}}},
        {"a boss's score with no combo",
         [](PlayRecordFeed& t) { t.hud->AddScore(400, 0.5f, 1, eGetScoreState::Boss, false); },
         eGetScoreState::Boss,
         10,
         200,
         {{4, 0.5f}, {6, 400}, {7, 0}}},
        {"a drain records the change made, never below a total of 0",
         [](PlayRecordFeed& t) {
             // Taking 500 from 300 stops at 0, so the amount is -300 while index 6 keeps the -500
             // asked for.
             mbUIMan::m_ScoreNum = 300;
             t.hud->AddScore(-500, 1, 1, eGetScoreState::Gimmick, false);
         },
         eGetScoreState::Gimmick,
         10,
         -300,
         {{6, -500}, {7, 0}}},
        {"coins: the coin total after the pick-up and the number picked up",
         [](PlayRecordFeed& t) {
             // 4 + 3 gives the 7 at index 6.
             mbUIMan::m_CoinNum = 4;
             t.hud->AddCoin(3);
         },
         eGetScoreState::Coin,
         10,
         0,
         {{5, 0}, {6, 7}, {7, 3}}},
        {"a combo hit", [](PlayRecordFeed& t) { t.combo->AddCombo(); }, eGetScoreState::Combo, 4, 1, {}},
    };
    for (const Row& row : rows) {
        // Without this the entries of earlier rows would pile up and the size check of 1 would
        // fail.
        cStagePlayInfo::Reset();
        mbUIMan::m_ScoreNum = 0;
        combo->m_ComboNum = 0;
        row.act(*this);
        const auto& log = cStagePlayInfo::instance().log();
        ASSERT_EQ(log.size(), 1u) << row.what;
        const auto& entry = log.front();
        EXPECT_EQ(entry.param[1], static_cast<float>(row.kind)) << row.what;
        EXPECT_EQ(entry.count, row.length) << row.what;
        EXPECT_FLOAT_EQ(entry.param[2], row.amount) << row.what;
        for (auto [index, value] : row.values)
            EXPECT_FLOAT_EQ(entry.param[index], value) << row.what << " [" << index << "]";
    }
}

// The combo running out writes a stop entry with 0.
TEST_F(PlayRecordFeed, TheComboRunningOutWritesAStop) {
    engine.step();  // the widget's first frame
    combo->AddCombo();
    combo->AddCombo();
    combo->m_Timer = 0.01f;
    for (int i = 0; i < 3; ++i) engine.step();
    const auto& log = cStagePlayInfo::instance().log();
    // Two hits and one stop: the further steps add no second stop.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].param[1], static_cast<float>(eGetScoreState::ComboStop));
    EXPECT_EQ(log[2].param[2], 0.f);
    EXPECT_EQ(log[2].count, cStagePlayInfo::DefaultParam);
}

}  // namespace
}  // namespace Braxo::Play
