// The ranker list: competition ranks recomputed or kept as sent, the time text, the row forms and
// their value column, and the recycled layout worked through by hand (row pool, content height,
// moves at the top and bottom, a fling bounded by the ends).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localization.h"
#include "core/game_enums.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui_fixture.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/score_ranking.h"
#include "screens/rankings/window_score_ranking.h"
#include "server/records/ranking_records.h"

namespace Braxo::Testing {
namespace {

using Network::cRankingUserInfo;
using UI::mbUI_ScoreRanking;
using Rankers = std::vector<cRankingUserInfo>;

// Builds one ranking record. The rank is the one sent with the reply, which score and point lists
// overwrite, so those tests mostly pass 0. An avatar id of 0 means no avatar and ends the leading
// run of full rows.
cRankingUserInfo ranker(const std::string& name, int64_t rank, int64_t point, int64_t score, float time,
                        int64_t avatar) {
    cRankingUserInfo e;
    e.name = name;
    e.rank = rank;
    e.point = point;
    e.score = score;
    e.clear_time = time;
    e.avatar_id = avatar;
    return e;
}

// Builds a ranker list by hand, without a prefab. A test calls list() first, because the helpers
// below read the content that it creates.
class RankerList : public UiTest {
  protected:
    // A viewport of height `h` over a top-anchored content laid out by a column of spacing `pitch`.
    Ref<mbRankerScrollControl> list(float h, float pitch) {
        RectTransform& view = rect("Ranking", {}, {480, h});
        scroll = view.gameObject().addComponent<ScrollRect>();
        content = &rect("Content", {}, {480, 0}, &view);
        // With the anchors and pivot at the top, the content's anchored y is the distance scrolled
        // down: 0 shows the first record, and larger values move towards the last.
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        auto layout = content->gameObject().addComponent<VerticalLayoutGroup>();
        layout->setSpacing(pitch);
        layout->setChildControlHeight(true);
        layout->setChildForceExpandHeight(false);
        fitter = content->gameObject().addComponent<ContentSizeFitter>();
        scroll->setContent(Ref<RectTransform>(content));
        // Unrestricted movement without inertia leaves the content where a test puts it, even at
        // 1e6. Elastic movement or leftover speed would shift it during the step and spoil the
        // worked numbers.
        scroll->setMovementType(MovementType::Unrestricted);
        scroll->setInertia(false);

        row = GameObject::createTemplate("Row");
        // The row has no height of its own. The layout controls child heights, so a row is as tall
        // as its LayoutElement asks, and the spacing supplies the rest of the pitch.
        row->addComponent<RectTransform>()->setSizeDelta({480, 0});
        row->addComponent<LayoutElement>();
        auto widget = row->addComponent<mbUI_ScoreRanking>();
        // One picture for each of the ranks 1 to 3, which show it in place of the rank text.
        widget->m_highScoreBgImageName = {"Ranking_Medal1", "Ranking_Medal2", "Ranking_Medal3"};
        const auto text = [&](const char* name) {
            auto t = GameObject::create(name, &row->transform())->addComponent<Text>();
            return Ref<Text>(t.get());
        };
        const auto object = [&](const char* name) {
            return Ref<GameObject>(GameObject::create(name, &row->transform()).get());
        };
        widget->m_highAndNormalParent = object("Full");
        widget->m_lowParent = object("Low");
        widget->m_lowAdvParent = object("LowAdv");
        widget->m_rankText = text("Rank_Ranking");
        widget->m_userName = text("Name_Ranking");
        widget->m_scoreText = text("Score_Ranking");
        widget->m_lowScoreTxt = text("LowScore");
        widget->m_lowAdvScoreTxt = text("AdvScore");
        // This label is bound to no field of the widget and is reached by its name, so the name
        // has to stay as it is.
        text("Unit_pts");

        auto control = view.gameObject().addComponent<mbRankerScrollControl>();
        control->m_VerticalLayoutGroup = layout;
        control->m_Transform = Ref<RectTransform>(content);
        // Both parameters get the same template, so a row's full or compact form must come from
        // binding its record, not from the prefab it was made from.
        control->SetRankerPrefab(Ref<GameObject>(row.get()), Ref<GameObject>(row.get()));
        return control;
    }

    // Lists the rows in sibling order, which the layout also uses: front() is the top row and
    // back() the bottom one. The result is a snapshot, so take it again after new data or a
    // scroll.
    std::vector<Ref<mbUI_ScoreRanking>> rows() const {
        std::vector<Ref<mbUI_ScoreRanking>> out;
        for (size_t i = 0; i < content->transform().childCount(); ++i)
            out.push_back(content->transform().child(i).gameObject().getComponent<mbUI_ScoreRanking>());
        return out;
    }
    std::vector<int64_t> shownRanks() const {
        std::vector<int64_t> out;
        for (auto& r : rows()) out.push_back(r->GetRank());
        return out;
    }
    // The inset stands in for the rows that have been recycled away from the top. It grows by a
    // row's pitch when that row moves to the bottom, so the rows that remain do not jump.
    int topInset(const Ref<mbRankerScrollControl>& control) const {
        return control->m_VerticalLayoutGroup->padding().top;
    }
    // The control reacts to the new position during the frame, so the step is needed before any
    // check.
    void scrollTo(float y) {
        content->setAnchoredPosition({0, y});
        step();
    }
    // Inactive children are searched too, since several checks read texts in rows or columns that
    // may be hidden. An unknown name gives "?", which fails the comparison instead of crashing.
    static std::string text(const Ref<mbUI_ScoreRanking>& r, const char* child) {
        for (auto& t : r->gameObject().getComponentsInChildren<Text>(true))
            if (t->gameObject().name() == child) return t->text();
        return "?";
    }

    Ref<ScrollRect> scroll;
    RectTransform* content = nullptr;
    Ref<ContentSizeFitter> fitter;
    // The control is handed only Refs to the template. This shared pointer holds it for the whole
    // test, as rows are made from it after list() has returned.
    std::shared_ptr<GameObject> row;
};

// Equal keys share a rank, and the next lower key takes its own position in the list. In 5, 4, 3,
// 3, 3, 1 the three equal keys are all rank 3 and the last is rank 6, not 4. The keys come in
// descending order, and an empty list gives no ranks.
TEST(RankerRanks, CompetitionRanksShareEqualKeys) {
    const std::vector<std::pair<std::vector<int64_t>, std::vector<int64_t>>> cases = {
        {{100, 90, 90, 80}, {1, 2, 2, 4}},
        {{500, 500, 300}, {1, 1, 3}},
        {{7, 7, 7}, {1, 1, 1}},
        {{}, {}},
        {{5, 4, 3, 3, 3, 1}, {1, 2, 3, 3, 3, 6}},
    };
    for (const auto& [keys, ranks] : cases) EXPECT_EQ(mbRankerScrollControl::CompetitionRanks(keys), ranks);
}

// Splitting first would turn 59.999 into 0 minutes and 60.00 seconds. Rounding to hundredths first
// gives 60.00, which carries over to 1:00.00. Seconds are padded to two digits, and minutes run on
// past nine.
TEST(RankerRanks, TimeTextRoundsBeforeSplittingMinutes) {
    const std::pair<float, const char*> cases[] = {
        {75.5f, "1:15.50"},  {59.999f, "1:00.00"},  {83.25f, "1:23.25"}, {0.f, "0:00.00"},
        {9.004f, "0:09.00"}, {119.996f, "2:00.00"}, {600.f, "10:00.00"},
    };
    for (auto [time, shown] : cases) EXPECT_EQ(mbUI_ScoreRanking::TimeText(time), shown) << time;
}

TEST_F(RankerList, PointAndScoreListsAreRerankedTimeListsKeepTheirRanks) {
    auto control = list(800, 100);
    Network::cPointRankingInfo points;
    // All three are sent as rank 9, so ranks of 1, 1 and 3 can only come from the points 500, 500
    // and 300.
    points.ranking =
        Rankers{ranker("A", 9, 500, 0, 0, 3), ranker("B", 9, 500, 0, 0, 4), ranker("C", 9, 300, 0, 0, 0)};
    control->SetRankingData(points);
    EXPECT_EQ((*points.ranking)[1].rank, 1);  // written back into the reply
    EXPECT_EQ((*points.ranking)[2].rank, 3);
    EXPECT_EQ(shownRanks(), (std::vector<int64_t>{1, 1, 3}));
    EXPECT_EQ(control->m_NormalRankerMaxCount, 2);  // the leading run with avatars

    Network::cTimeAttackRankingInfo times;
    // Recomputing would make C third, so a shown rank of 5 proves that the sent ranks were kept.
    times.ranking =
        Rankers{ranker("A", 1, 0, 0, 80.f, 0), ranker("B", 1, 0, 0, 80.f, 0), ranker("C", 5, 0, 0, 95.f, 0)};
    control->SetRankingData(times);
    EXPECT_EQ(shownRanks(), (std::vector<int64_t>{1, 1, 5}));
    EXPECT_EQ(control->m_UIType, mbRankerScrollControl::eUIType::Time);
    // Time boards hide the points label.
    auto label = rows()[0]->gameObject().transform().find("Unit_pts");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->gameObject().activeSelf());

    // This overload takes bare records with a category and the user's rank. Its only record keeps
    // the sent rank 2, where recomputing would give 1.
    std::vector<cRankingUserInfo> finished = {ranker("A", 2, 10, 5, 0, 7)};
    control->SetRankingData(finished, GM::eStageCategory::TimeAttack, 2);
    EXPECT_EQ(shownRanks(), (std::vector<int64_t>{2}));
    EXPECT_EQ(control->m_UserRank, 2);
}

TEST_F(RankerList, RowFormsAndValueColumn) {
    // RankingPointNotFound is left out of the table on purpose for the check further down: a key
    // that is not found is shown as itself.
    ASSERT_TRUE(
        Sys::cLocalization::table().load("Key,English,Japanese\nRanking_Place,Rank "
                                         "{0},第{0}名\nRankingScoreNotFound,No score yet,スコア記録なし\n"));
    Sys::cLocalization::setLanguage("Japanese");
    auto control = list(800, 100);
    Network::cScoreRankingInfo board;
    board.ranking =
        Rankers{ranker("Ace", 0, 0, 900, 0, 5), ranker("Bo", 0, 0, 800, 0, 6), ranker("Cy", 0, 0, 700, 0, 7),
                ranker("Di", 0, 0, 600, 0, 8), ranker("Ed", 0, 0, 0, 12.5f, 0)};
    control->SetRankingData(board);
    auto r = rows();
    ASSERT_EQ(r.size(), 5u);
    // Ranks 1 to 3 show their picture, no rank text; rank 4 shows "第4名".
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(r[i]->m_rankText->gameObject().activeSelf()) << i;
    EXPECT_TRUE(r[3]->m_rankText->gameObject().activeSelf());
    EXPECT_EQ(r[3]->m_rankText->text(), "第4名");
    EXPECT_EQ(text(r[0], "Score_Ranking"), "900");
    // Rank 5 is past the avatar count 4: a compact row with no avatar height.
    EXPECT_FALSE(r[4]->m_highAndNormalParent->activeSelf());
    EXPECT_TRUE(r[4]->m_lowParent->activeSelf());
    // The 45 is the extra height of a full row. With the spacing of 100 it gives a pitch of 145,
    // against 100 for a compact row, and the recycling numbers rest on these two.
    EXPECT_EQ(r[4]->gameObject().getComponent<LayoutElement>()->minHeight(), 0.f);
    EXPECT_EQ(r[3]->gameObject().getComponent<LayoutElement>()->minHeight(), 45.f);
    // A ranked row with neither points nor score on a score board reads 0, not its time.
    EXPECT_EQ(text(r[4], "LowScore"), "0");

    // The stage score window's compact rows take the second compact form.
    Network::cRankingUserList stage;
    // The record type alone picks the second compact form here. The first row has an avatar and
    // stays full, so it shows neither compact form.
    stage.ranking = Rankers{ranker("Ace", 0, 0, 900, 0, 5), ranker("Bo", 0, 0, 800, 0, 0)};
    control->SetRankingData(stage);
    r = rows();
    EXPECT_TRUE(r[1]->m_lowAdvParent->activeSelf());
    EXPECT_FALSE(r[1]->m_lowParent->activeSelf());
    EXPECT_FALSE(r[0]->m_lowAdvParent->activeSelf());

    // Unranked rows: "-" in the hidden rank text, no score record.
    auto widget = r[0];
    widget->SetRankerInfo(0, "Me", 0, 0, 0, false, true, false);
    EXPECT_EQ(widget->m_rankText->text(), "-");
    EXPECT_FALSE(widget->m_rankText->gameObject().activeSelf());
    EXPECT_EQ(text(widget, "Score_Ranking"), "スコア記録なし");
    // Rank 0 still means no record, but the 40 points switch the wording from the score text to
    // the points text, whose key stands in for its missing translation.
    widget->SetRankerInfo(0, "Me", 40, 0, 0, false, true, false);
    EXPECT_EQ(text(widget, "Score_Ranking"), "RankingPointNotFound");
    // Asking for the time explicitly is what shows it. The fifth row above also had a time but,
    // without this argument, read 0.
    widget->SetRankerInfo(7, "Me", 0, 0, 75.5f, false, true, false, mbUI_ScoreRanking::eValue::Time);
    EXPECT_EQ(text(widget, "Score_Ranking"), "1:15.50");
    Sys::cLocalization::setLanguage("English");
    // The arguments are those of the first unranked binding, so the changed text shows that the
    // language is looked up at each binding.
    widget->SetRankerInfo(0, "Me", 0, 0, 0, false, true, false);
    EXPECT_EQ(text(widget, "Score_Ranking"), "No score yet");
    // The points unit stands beside a score, never beside the no-score text.
    auto unit = widget->gameObject().transform().find("Unit_pts");
    ASSERT_NE(unit, nullptr);
    // Asking for the unit is not enough to show it: the row must also hold a score. After the row
    // is bound again with 300, the same call shows it.
    widget->IsPtstext(true);
    EXPECT_FALSE(unit->gameObject().activeSelf());
    widget->SetRankerInfo(7, "Me", 0, 300, 0, false, true, false);
    widget->IsPtstext(true);
    EXPECT_TRUE(unit->gameObject().activeSelf());
}

TEST_F(RankerList, ShortListsNeitherScrollNorRecycle) {
    auto control = list(800, 100);
    Network::cScoreRankingInfo board;
    board.ranking = Rankers{ranker("A", 0, 0, 3, 0, 1), ranker("B", 0, 0, 2, 0, 1),
                            ranker("C", 0, 0, 1, 0, 1), ranker("D", 0, 0, 1, 0, 1)};
    control->SetRankingData(board);
    // Four records do not scroll and five do, although five rows of at most 145 take 725 and still
    // fit in 800. Scrolling therefore does not wait for the content to overflow.
    EXPECT_FALSE(scroll->vertical());
    EXPECT_FALSE(control->m_StartScrollFlag);
    EXPECT_EQ(fitter->verticalFit(), FitMode::PreferredSize);

    board.ranking->push_back(ranker("E", 0, 0, 0, 0, 0));
    control->SetRankingData(board);
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FALSE(control->m_StartScrollFlag);  // 5 rows fit in 800 / 100 + 2

    // An empty list must also clear the rows of the previous one and leave recycling off.
    board.ranking->clear();
    control->SetRankingData(board);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(control->m_StartScrollFlag);
}

TEST_F(RankerList, RecyclesRowsAsWorkedByHand) {
    auto control = list(800, 100);
    Network::cScoreRankingInfo board;
    // The ranking is optional in the reply, so it has to be created before records can be added.
    board.ranking.emplace();
    for (int i = 0; i < 250; ++i)
        board.ranking->push_back(ranker("R" + std::to_string(i), 0, 0, 10000 - i, 0, i < 100 ? 5 : 0));
    control->SetRankingData(board);
    // The pool is 800 / 100 + 2 = 10 rows. It is counted with the smaller pitch, so that it still
    // fills the view where all rows are compact.
    EXPECT_EQ(control->m_RowChild, 10);
    EXPECT_EQ(rows().size(), 10u);
    // The height covers all 250 records, not just the 10 rows: 100 full rows at 145 and 150
    // compact rows at 100 come to 29500, and the expected value is 25 less.
    EXPECT_FLOAT_EQ(content->size().y, 29475.f);
    EXPECT_TRUE(control->m_StartScrollFlag);
    // A fitter left on would shrink the content to the ten pooled rows and undo the height set for
    // 250 records.
    EXPECT_EQ(fitter->verticalFit(), FitMode::Unconstrained);
    EXPECT_EQ(topInset(control), -80);

    // One pitch of 145 covers 60 past the threshold of 200: one move down.
    scrollTo(260);
    EXPECT_EQ(control->m_TotalVerticalAddObject, 1);
    EXPECT_EQ(topInset(control), -80 + 145);
    EXPECT_EQ(rows().back()->GetRank(), 11);  // the row that showed record 0 now shows record 10
    EXPECT_EQ(rows().front()->GetRank(), 2);

    scrollTo(0);
    EXPECT_EQ(control->m_TotalVerticalAddObject, 0);
    EXPECT_EQ(topInset(control), -80);
    EXPECT_EQ(rows().front()->GetRank(), 1);

    // A fling far past the end moves several rows in one frame and stops at the last record.
    scrollTo(1e6f);
    // With 250 records and 10 rows there are 240 moves at most. One more would bind a row past the
    // last record.
    EXPECT_EQ(control->m_TotalVerticalAddObject, 240);
    EXPECT_EQ(rows().back()->GetRank(), 250);
    scrollTo(-1e6f);
    EXPECT_EQ(control->m_TotalVerticalAddObject, 0);
    EXPECT_EQ(rows().front()->GetRank(), 1);
    // The way down passed rows of both pitches, 145 and 100. Coming back to exactly -80 shows that
    // each move up takes off what the matching move down added, so no drift builds up.
    EXPECT_EQ(topInset(control), -80);

    control->ScrollEnd();
    // No frame is stepped after ScrollEnd, so the rows must already have left the content when it
    // returns.
    EXPECT_TRUE(rows().empty());  // taken out at once
    EXPECT_FALSE(control->m_StartScrollFlag);
}

TEST_F(RankerList, CountsFullRowsAndLeadingHighRankers) {
    auto control = list(800, 100);
    // The count can be asked for before any ranking is set, and is then 0.
    EXPECT_EQ(control->GetRankerCount(3, false), 0);  // no list
    Network::cScoreRankingInfo board;
    board.ranking =
        Rankers{ranker("A", 0, 0, 9, 0, 1), ranker("B", 0, 0, 8, 0, 1), ranker("C", 0, 0, 7, 0, 1),
                ranker("D", 0, 0, 6, 0, 0), ranker("E", 0, 0, 5, 0, 0)};
    control->SetRankingData(board);
    // m = 3 leading full rows: num while num <= m - 2, then m - 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {10, 2}};
    for (auto [num, expected] : cases) EXPECT_EQ(control->GetRankerCount(num, false), expected) << num;
    // With true, the count is m - 1 = 2 even for num 0, where false gives 0.
    EXPECT_EQ(control->GetRankerCount(0, true), 2);
    // These counts fit the entries ranked 1 to 3. Four equal keys share rank 1 and the fifth is
    // rank 5, so 4 count; of 3, 2, 1, 0 the last is fourth and drops out; a single entry counts as
    // 1.
    EXPECT_EQ(control->GetHighRankerCount(std::vector<int64_t>{9, 9, 9, 9, 1}), 4);
    EXPECT_EQ(control->GetHighRankerCount(std::vector<float>{3.f, 2.f, 1.f, 0.f}), 3);
    EXPECT_EQ(control->GetHighRankerCount(std::vector<int64_t>{5}), 1);
}

// The stage score window's own way to fill the list (no ranking bound: its rows are bound by the
// window, ranks by score with ties shared) and its row binder, which hides rows past the records.
TEST_F(RankerList, ScoreWindowFillsTheListItself) {
    auto control = list(800, 100);
    auto window = GameObject::create("WINDOW_ScoreRanking")->addComponent<View::mbWindow_ScoreRanking>();
    window->m_Scroll = control;
    Network::cRankingUserList board;
    board.ranking = Rankers{ranker("A", 0, 0, 900, 0, 5), ranker("B", 0, 0, 900, 0, 6),
                            ranker("C", 0, 0, 700, 0, 0), ranker("D", 0, 0, 500, 0, 0)};
    // The window fills the list without SetRankingData. All four records are counted in
    // m_endRankerNum, but only one row is made, and it is bound to the first record.
    window->CreateRanking(board);
    EXPECT_EQ(window->m_endRankerNum, 4);
    auto r = rows();
    ASSERT_EQ(r.size(), 1u);  // four records less the three leading ranks
    EXPECT_EQ(r[0]->GetRank(), 1);
    EXPECT_EQ(text(r[0], "Score_Ranking"), "900");

    // SetRankerParam looks its records up in m_scoreList, so the list has to be in place before
    // the calls below.
    window->m_scoreList = std::make_shared<Network::cRankingUserList>(board);
    auto widget = r[0];
    // The index counts from 0. Index 1 is B, tied with A at 900 and so rank 1, and index 2 is C,
    // which takes rank 3 after the tie. Index 4 is one past the last of the four records, so the
    // row is hidden instead of being bound.
    window->SetRankerParam(Ref<GameObject>(&widget->gameObject()), 1, 0);
    EXPECT_EQ(widget->GetRank(), 1);  // B ties with A
    window->SetRankerParam(Ref<GameObject>(&widget->gameObject()), 2, 0);
    EXPECT_EQ(widget->GetRank(), 3);
    window->SetRankerParam(Ref<GameObject>(&widget->gameObject()), 4, 0);
    EXPECT_FALSE(widget->gameObject().activeSelf());

    auto child = GameObject::create("Child");
    // A start away from zero makes the reset visible: the child must end at its new parent's
    // origin, not keep its old offset.
    child->transform().setLocalPosition({5, 6, 7});
    View::mbWindow_ScoreRanking::setTransformParent(window->transform(), child->transform());
    EXPECT_EQ(child->transform().parent(), &window->transform());
    EXPECT_EQ(child->transform().localPosition(), (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace Braxo::Testing
