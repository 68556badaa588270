// The model behind the home screen: one request for the home information (weekly standing, login
// bonuses, banners, unread notices, challenge rewards), its answers kept for the home view, the
// banner carousel and the login bonus sequence, rate-limited refreshes of each kind, and the
// badge counts. One instance per sign-in; the title drops it.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/base/datetime.h"
#include "engine/scene/routine.h"
#include "server/actions/challenge_listeners.h"
#include "server/actions/shop_listeners.h"
#include "server/records/home_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo::View {

class cHomeManager final : public Network::iLoginBonusListener,
                           public Network::iGetWeeklyRankingListener,
                           public Network::iHomeBannerListener,
                           public Network::iUserNoticeListener,
                           public Network::iGetChallengeListListener,
                           public Network::iGetHomeInfoListener,
                           public Network::iRequestDroppedListener {
  public:
    enum class eBonusState { None = 0, Checking = 1, Received = 2 };
    enum class eNoticeState { None = 0, Checking = 1, Received = 2, Updating = 3 };

    // A login bonus as shown at one priority.
    struct cBonusProperty {
        GM::eLoginBonusType Type = GM::eLoginBonusType::None;
        int TitleID = 0;
        std::string Title;
        std::string Append;
        int Priority = 0;
        int Total = 0;
        int Current = 0;  // days past or current
        int Next = 0;     // days to come
        int64_t BonusID = 0;
    };

    static constexpr int BONUSTIME = 1;    // minutes between login-bonus refreshes
    static constexpr int RANKTIME = 1;     // minutes between weekly-ranking refreshes
    static constexpr int BANNERTIME = 1;   // minutes (no refresh reads it)
    static constexpr int NOTICETIME = 60;  // minutes between notice-count refreshes

    // The instance is shared so that a request in flight keeps a dropped model alive.
    static std::shared_ptr<cHomeManager> instance();
    static void release();

    DateTime Now() const;
    // Runs `action` when a user is signed in and `stamp` lies more than `min` minutes back.
    void callAction(DateTime& stamp, int min, const std::function<void()>& action);

    void enter();
    void checkHomeInfo();
    void checkBonus();
    void checkRank();
    void checkNotice();
    void updateNotice();
    void checkChallenge();
    // Waits while the banners are being fetched.
    Routine GetBanner();

    // Listener answers.
    void onSuccessGetLoginBonus(Network::cReplyArray<Network::cLoginBonusItem> response) override;
    void onFailedGetLoginBonus(int errorCode) override;
    void onDebugLoginBonus(int value) override;
    void onSuccessGetWeeklyRanking(Network::cReply<Network::cWeeklyRankingDetail> rankingInfo) override;
    void onFailedGetWeeklyRanking(int errorCode) override;
    void onSuccessGetBanner(Network::cReplyArray<Network::cHomeBanner> response) override;
    void onFailedGetBanner(int errorCode) override;
    void onSuccessGetUserNoticeCount(Network::cReply<Network::cUserNoticeCount> noticeCount) override;
    void onFailedGetUserNoticeCount(int errorCode) override;
    void onSuccessUpdateUserNoticeAccessDate() override;
    void onFailedUpdateUserNoticeAccessDate(int errorCode) override;
    void onSuccessGetChallengeList(Network::cReply<Network::cChallengeInfoList> list) override;
    void onFailedGetChallengeList(int errorCode) override;
    void onSuccessGetChallengeStateList(Network::cReply<Network::cChallengeStateList> list) override;
    void onFailedGetChallengeStateList(int errorCode) override;
    void onSuccessGetHomeInfo(Network::cReply<Network::cHomeInfo> info) override;
    void onFailedGetHomeInfo(int errorCode) override;
    // A request the player gave up in the retry window: what waited on it stops waiting, as after
    // a failure, and nothing is asked again in its place.
    void onRequestDropped(Network::eListenerType type) override;
    // The home screen gives up waiting for a home-information reply that failed.
    void giveUpHomeInfo();

    eBonusState BonusState() const { return m_BonusState; }
    int MaxBonuxPriority() const { return m_MaxPriority; }
    GM::eLoginBonusType getBonusType(int priority) const;
    std::vector<Network::cLoginBonusItem> getBonusItem(int priority) const;
    cBonusProperty BonusProperty(int priority) const;
    int getBonusCount(int priority) const { return BonusProperty(priority).Total; }
    int getBonusCurrentCount(int priority) const { return BonusProperty(priority).Current; }
    int getBonusNextCount(int priority) const { return BonusProperty(priority).Next; }
    std::string getBonusTitle(int priority) const { return BonusProperty(priority).Title; }
    int getBonusTitleID(int priority) const { return BonusProperty(priority).TitleID; }
    std::string getBonusAppend(int priority) const { return BonusProperty(priority).Append; }
    int getBonusPriority(int priority) const { return BonusProperty(priority).Priority; }
    int64_t getBonusID(int priority) const { return BonusProperty(priority).BonusID; }
    int getBonusCampaignIndex(int priority) const;

    void applyRank(int64_t rank, int64_t point) {
        RankPosition = rank;
        RankPoint = point;
    }
    int64_t cGetScore() const;
    int64_t cGetRank() const;
    const std::vector<Network::cHomeBanner>* BannerInfo() const { return m_BannerInfo.get(); }
    bool GettingBanner() const { return m_GettingBanner; }
    // A standing refresh is under way.
    bool RankBusy() const { return m_RankBusy; }
    eNoticeState NoticeState() const { return m_NoticeState; }
    bool Notice() const { return m_Notice; }
    void setNoticeCount(int64_t count) { noticeRule(count); }
    void SetChallengeCount(const Network::cChallengeStateList* list);
    bool CheckEvent();
    bool CheckBonus() const { return m_BonusState != eBonusState::None; }
    bool CheckNotice();
    void ClearEvent();

    static int GiftCount();
    static int ChallengeCount();
    static int NoticeCount();

    int64_t RankPosition = 0;
    int64_t RankPoint = 0;

  private:
    void noticeRule(int64_t count);
    void send(const std::function<void()>& request);

    bool m_RankBusy = false;
    bool m_BonusBusy = false;
    int m_MaxPriority = 0;
    std::vector<GM::eLoginBonusType> m_BonusPriority;
    eBonusState m_BonusState = eBonusState::None;
    std::shared_ptr<std::vector<Network::cLoginBonusItem>> m_BonusItem;
    std::map<int, cBonusProperty> m_BonusProperty;
    std::list<int64_t> m_CampainID;  // filled by nothing; emptied by every bonus reply
    Network::cReply<Network::cWeeklyRankingDetail> m_Rank;
    bool m_GettingBanner = false;
    std::shared_ptr<std::vector<Network::cHomeBanner>> m_BannerInfo;
    bool m_Notice = false;
    eNoticeState m_NoticeState = eNoticeState::None;
    int64_t m_ChallengeCount = -1;
    bool daylycheck = true;

    // Refresh stamps, process-wide so that they outlive an instance; put back by release.
    static DateTime m_BonusTime;
    static DateTime m_RankTime;
    static DateTime m_BannerTime;
    static DateTime m_NoticeTime;
};

}  // namespace Braxo::View
