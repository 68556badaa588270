// The rankings of events that are over, opened from the menu: a button for each stage category that
// has some, then one event term and difficulty of the chosen category with its final ranking, the
// player's own result, the term arrows and the term and difficulty pickers. The menu may name an
// event to open at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/window_base.h"
#include "server/actions/event_listeners.h"
#include "server/records/ranking_records.h"
#include "server/request_dropped.h"

class mbRankerScrollControl;

namespace Braxo {
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_RankingTermButton;
class mbUI_ScoreRanking;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbWindow_SelectRankingTerm;

class mbWindow_ShowFinishedRanking final : public mbWindow_Base,
                                           public Network::iGetFinishedRankingListListener,
                                           public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_ShowFinishedRanking, mbWindow_Base)
  public:
    static constexpr int ScrollThreshold = 4;
    static constexpr int kPointRanking = 6;
    static constexpr int kTimeAttack = 7;
    static constexpr int kGetPoint = 10;

    enum class eState { None = 0, RankingList = 1, ShowRanking = 2, SelectTerm = 3, SelectDifficulty = 4 };

    // Authored.
    std::vector<Ref<GameObject>> m_rankingButton;  // by stage category
    Ref<ScrollRect> m_rankingButtonParent;
    Ref<GameObject> m_buttonObj;
    Ref<GameObject> m_rankingObj;
    Ref<GameObject> m_rankingNotExistWindow;
    Ref<Text> m_rankingName;
    Ref<ScrollRect> m_rankingScrollRect;
    Ref<GameObject> m_selectTermWindow;
    Ref<GameObject> m_rankingParent;
    Ref<UI::mbUI_ScoreRanking> m_userRankingInfo;
    Ref<Text> m_topLeftTitle;
    Ref<::mbRankerScrollControl> m_scroll;
    Ref<GameObject> m_selectDiffWindow;
    Ref<Text> m_selectDiffText;
    std::vector<Ref<GameObject>> m_diffButtonList;
    Ref<Text> m_selectDiffTitleText;

    int m_currentIndex = 0;
    int64_t m_selectEventId = 0;
    std::shared_ptr<Network::cFinishedRankingList> m_rankingList;
    std::shared_ptr<Network::cFinishedRankingDetail> m_ranking;
    int64_t m_transDirectEventId = 0;
    eState m_state = eState::None;

    void setDirectTransEventId(int64_t eventId) { m_transDirectEventId = eventId; }

    void onStart() override;
    void onDisable() override;

    void OnClick_Back();
    void OnClick_RankingType(int category);
    void OnClick_SelectTermWindow();
    void OnClick_SelectTerm(Ref<UI::mbUI_RankingTermButton> button);
    void OnClick_SelectTermArrow(bool right);
    void OnClick_SelectDifficulty();
    void OnClick_SelectDiff(Ref<UI::mbUI_RankingTermButton> button);
    void OnClick_ConfirmNotExist();
    void SetRankingRankerParam(Ref<GameObject> row, int number, int arrayNumber);

    void onSuccessGetFinishedRankingList(Network::cReply<Network::cFinishedRankingList> list) override;
    void onFailedGetFinishedRankingList(int errorCode) override;
    void onSuccessGetFinishedRanking(Network::cReply<Network::cFinishedRankingDetail> detail) override;
    void onFailedGetFinishedRanking(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;

    static int64_t getEventCategory(int64_t id);
    static int64_t getEventId(int64_t id);
    // The terms of a category's ids, each run of ids of one term once, and the position of the term
    // of `current` among them (0 when none).
    static std::vector<int64_t> termKeys(const std::vector<int64_t>& ids, int64_t category);
    static int termPosition(const std::vector<int64_t>& keys, int64_t current, int64_t category);

    static void describe(Type<mbWindow_ShowFinishedRanking>& type);

  private:
    const Network::cFinishedRankingInfo* listOf(int64_t category) const;
    std::vector<int64_t> idsOfChapter(int64_t id) const;
    void changeState(eState next);
    void playPage(const Ref<GameObject>& page, bool in);
    void showRankingNotExist();
    void changeTerm(int index);
    void changeDiff(int index);
    void createRanking();
    void selectAt(int64_t id);
    void closePickers();
    void openLoading();
    void closeLoading();
    Routine waitLoadBanner(Network::cReply<Network::cFinishedRankingList> list);
    bool m_waiting = false;  // a request of this window holds the loading window open
    Routine resetListTop();
};

}  // namespace Braxo::View
