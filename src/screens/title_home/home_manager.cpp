/*
 * Keeps the home screen's server data in one shared model and limits how often parts of it are
 * asked for again. checkHomeInfo sends one request and raises the busy flags; the bonus and
 * ranking parts of its reply pass through the same handlers that serve the separate requests, and
 * the flags come down there. checkBonus, checkRank and checkNotice go through callAction, which
 * spaces them out by process-wide stamps. A failed or dropped request must lower its flag too,
 * because GetBanner and the later checks wait on it.
 */
#include "screens/title_home/home_manager.h"

#include "content/localize.h"
#include "core/debug_setting.h"
#include "engine/base/format.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/rankings/gift_manager.h"
#include "server/account_records.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/server_time.h"

namespace Braxo::View {
namespace {

using Sys::cDebugSetting;
using Sys::cGlobalValue;
using Sys::mbServerTimeManager;

using GM::eLoginBonusState;
using GM::eLoginBonusType;
using Network::cNetworkListenerManager;

// Takes Membership as the highest type number: the reply loop below passes over items of a type
// numbered above it.
constexpr int kBonusTypes = static_cast<int>(eLoginBonusType::Membership) + 1;

// A date far enough back that the first callAction on a fresh stamp always finds its interval
// over.
DateTime stampOrigin() {
    return *DateTime::make(2000, 1, 1);
}

std::shared_ptr<cHomeManager>& currentHomeModel() {
    static std::shared_ptr<cHomeManager> model;
    return model;
}

// A dropped model keeps answering the requests still addressed to it.
std::vector<std::shared_ptr<cHomeManager>>& droppedHomeModels() {
    static std::vector<std::shared_ptr<cHomeManager>> models;
    return models;
}

}  // namespace

DateTime cHomeManager::m_BonusTime = stampOrigin();
DateTime cHomeManager::m_RankTime = stampOrigin();
DateTime cHomeManager::m_BannerTime = stampOrigin();
DateTime cHomeManager::m_NoticeTime = stampOrigin();

std::shared_ptr<cHomeManager> cHomeManager::instance() {
    if (!currentHomeModel()) currentHomeModel() = std::make_shared<cHomeManager>();
    return currentHomeModel();
}

void cHomeManager::release() {
    // Requests are handed a plain `this`, so the old model is parked in the list instead of being
    // freed. The next instance() call makes an empty one, and the stamps go back so that its first
    // refreshes are not held up.
    if (currentHomeModel()) droppedHomeModels().push_back(std::move(currentHomeModel()));
    currentHomeModel().reset();
    m_BonusTime = m_RankTime = m_BannerTime = m_NoticeTime = stampOrigin();
}

DateTime cHomeManager::Now() const {
    return mbServerTimeManager::getCurrentDateTime();
}

void cHomeManager::callAction(DateTime& stamp, int min, const std::function<void()>& action) {
    if (cGlobalValue::instance().userId() == 0) return;
    DateTime now = Now();
    // The comparison is strict: with a stamp of 12:00:00 and min 1, a call at 12:01:00 is refused
    // and one at 12:01:01 runs. The stamp is set when the request goes out, not when it is
    // answered, so a failed request also waits out the interval.
    if (stamp < now - TimeSpan::fromMinutes(min)) {
        action();
        stamp = now;
    }
}

void cHomeManager::enter() {
    checkHomeInfo();
}

void cHomeManager::checkHomeInfo() {
    cNetworkListenerManager::getHomeInfo(this);
    m_BonusState = eBonusState::Checking;
    // Until these fall, checkBonus and checkRank return at once and GetBanner keeps waiting. The
    // stamps are left alone, so a separate refresh can follow as soon as the reply is in.
    m_GettingBanner = m_RankBusy = m_BonusBusy = true;
}

void cHomeManager::checkBonus() {
    if (cDebugSetting::isNoLoginbonus() || m_BonusBusy) return;
    // The state is cleared even when callAction then refuses, so a second call within the interval
    // leaves no bonus pending; the items of the last reply are kept.
    m_BonusState = eBonusState::None;
    callAction(m_BonusTime, BONUSTIME, [this] {
        cNetworkListenerManager::CheckLoginBonus(this);
        m_BonusBusy = true;
        m_BonusState = eBonusState::Checking;
    });
}

void cHomeManager::checkRank() {
    if (m_RankBusy) return;
    callAction(m_RankTime, RANKTIME, [this] {
        cNetworkListenerManager::GetWeeklyRankingUserInfo(this, -1);
        m_RankBusy = true;
    });
}

void cHomeManager::checkNotice() {
    if (m_NoticeState == eNoticeState::Checking) return;
    callAction(m_NoticeTime, NOTICETIME, [this] {
        m_NoticeState = eNoticeState::Checking;
        cNetworkListenerManager::GetUserNoticeCount(this);
    });
}

void cHomeManager::updateNotice() {
    if (m_NoticeState != eNoticeState::None && m_NoticeState != eNoticeState::Received) return;
    // Covers both 0 (no notices) and -1 (count not known yet). The count is the session's, not one
    // held by this model.
    if (NoticeCount() <= 0) return;
    m_NoticeState = eNoticeState::Updating;
    cNetworkListenerManager::UpdateUserNoticeAccessDate(this);
}

void cHomeManager::checkChallenge() {
    // -1 means not known yet; giveUpHomeInfo looks for it and turns it into 0.
    m_ChallengeCount = -1;
    cNetworkListenerManager::getReceivableChallengeRewardCount(this);
}

Routine cHomeManager::GetBanner() {
    while (m_GettingBanner) co_await nextFrame();
}

void cHomeManager::onSuccessGetLoginBonus(Network::cReplyArray<Network::cLoginBonusItem> response) {
    m_MaxPriority = 0;
    m_BonusProperty.clear();
    m_CampainID.clear();
    m_BonusBusy = false;
    m_BonusItem = response && !response->empty() ? response : nullptr;
    m_BonusState = m_BonusItem ? eBonusState::Received : eBonusState::None;
    if (m_BonusItem) {
        // Going through the items once per type lets the lowest-numbered type at a priority make
        // its entry, whatever the order of the reply. Items of other types at that priority then
        // only add to its counts.
        for (int type = 0; type < kBonusTypes; ++type) {
            for (const auto& item : *m_BonusItem) {
                if (static_cast<int>(item.bonus_type) != type) continue;
                auto [entry, made] = m_BonusProperty.try_emplace(item.priority);
                cBonusProperty& summary = entry->second;
                if (made) {
                    summary.Priority = item.priority;
                    summary.TitleID = item.name;
                    summary.Title = GM::cLocalize::Get(format("BonusName{0:D4}", item.name));
                    summary.Append = GM::cLocalize::Get(format("BonusAppend{0:D4}", item.name));
                    summary.Type = item.bonus_type;
                    summary.BonusID = item.bonus_id;
                    m_MaxPriority = std::max(m_MaxPriority, item.priority);
                }
                // Past and current days both count as Current: a bonus with two past days, one
                // current and four next ends with Total 7, Current 3 and Next 4.
                ++summary.Total;
                if (item.bonus_state == eLoginBonusState::Past ||
                    item.bonus_state == eLoginBonusState::Current)
                    ++summary.Current;
                else if (item.bonus_state == eLoginBonusState::Next)
                    ++summary.Next;
            }
        }
    }
    // One slot per priority from 0 to the highest: with priorities 1 and 3 there are four slots,
    // and 0 and 2 stay None. A bonus with no day reached yet also leaves its slot at None, though
    // its summary remains in m_BonusProperty.
    m_BonusPriority.assign(static_cast<size_t>(std::max(m_MaxPriority, 0)) + 1, eLoginBonusType::None);
    for (auto& [priority, summary] : m_BonusProperty)
        if (priority >= 0 && priority <= m_MaxPriority && summary.Current != 0)
            m_BonusPriority[static_cast<size_t>(priority)] = summary.Type;
}

void cHomeManager::onFailedGetLoginBonus(int) {
    m_BonusBusy = false;
    m_BonusState = eBonusState::None;
    m_BonusItem = nullptr;
    cGachaManager::instance()->getInfo(false);
    cGiftManager::instance()->getList(false, nullptr);
}

void cHomeManager::onDebugLoginBonus(int) {
    m_BonusBusy = false;
}

void cHomeManager::onSuccessGetWeeklyRanking(Network::cReply<Network::cWeeklyRankingDetail> rankingInfo) {
    // An empty reply clears m_Rank, so cGetScore gives -1 and cGetRank 0, but RankPosition and
    // RankPoint keep their former values.
    m_Rank = rankingInfo;
    m_RankBusy = false;
    if (rankingInfo) applyRank(rankingInfo->user_info.rank, rankingInfo->user_info.point);
}

void cHomeManager::onFailedGetWeeklyRanking(int) {
    m_RankBusy = false;
}

void cHomeManager::onSuccessGetBanner(Network::cReplyArray<Network::cHomeBanner> response) {
    m_GettingBanner = false;
    m_BannerInfo = response;
}

void cHomeManager::onFailedGetBanner(int) {
    m_GettingBanner = false;
}

void cHomeManager::onSuccessGetUserNoticeCount(Network::cReply<Network::cUserNoticeCount> noticeCount) {
    noticeRule(noticeCount ? noticeCount->count : 0);
}

void cHomeManager::onFailedGetUserNoticeCount(int) {
    m_NoticeState = eNoticeState::None;
    m_Notice = false;
}

void cHomeManager::onSuccessUpdateUserNoticeAccessDate() {
    m_NoticeState = eNoticeState::None;
    m_Notice = false;
}

void cHomeManager::onFailedUpdateUserNoticeAccessDate(int) {
    m_NoticeState = eNoticeState::None;
    m_Notice = false;
}

void cHomeManager::onSuccessGetChallengeList(Network::cReply<Network::cChallengeInfoList>) {}
void cHomeManager::onFailedGetChallengeList(int) {}
void cHomeManager::onSuccessGetChallengeStateList(Network::cReply<Network::cChallengeStateList>) {}

void cHomeManager::onFailedGetChallengeStateList(int) {
    m_ChallengeCount = 0;
}

void cHomeManager::onSuccessGetHomeInfo(Network::cReply<Network::cHomeInfo> info) {
    // An empty reply is treated as home information with nothing in it, so that the steps below
    // still run and lower the busy flags.
    if (!info) info = std::make_shared<Network::cHomeInfo>();
    onSuccessGetWeeklyRanking(info->weekly_ranking);
    onSuccessGetLoginBonus(std::make_shared<std::vector<Network::cLoginBonusItem>>(info->login_bonus));
    m_GettingBanner = false;
    // The model gets its own copy of the banners. From here on BannerInfo() is not null, though
    // the list may be empty.
    m_BannerInfo = std::make_shared<std::vector<Network::cHomeBanner>>(info->banner);
    noticeRule(info->notice_count ? info->notice_count->count : 0);
    cGlobalValue::instance().NoticeCount = info->notice_count;
    SetChallengeCount(info->challenge.get());
}

// Without the home information there is no bonus to show, and nothing is under way any more.
void cHomeManager::onFailedGetHomeInfo(int) {
    giveUpHomeInfo();
}

void cHomeManager::giveUpHomeInfo() {
    // Only a pending check is cancelled; a bonus already received stays to be shown. Calling this
    // twice does no harm, as the second call finds nothing left to change.
    if (m_BonusState == eBonusState::Checking) m_BonusState = eBonusState::None;
    m_GettingBanner = m_RankBusy = m_BonusBusy = false;
    // The counts it would have brought count as none, so that the home still shows its buttons.
    if (m_ChallengeCount < 0) m_ChallengeCount = 0;
    auto& session = cGlobalValue::instance();
    if (!session.NoticeCount) session.NoticeCount = std::make_shared<Network::cUserNoticeCount>();
}

void cHomeManager::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::GetHomeInfo:
            giveUpHomeInfo();
            break;
        case T::GetLoginBonus:
            // Unlike a failure, which asks the gacha and the presents again, a drop asks nothing.
            m_BonusBusy = false;
            m_BonusState = eBonusState::None;
            m_BonusItem = nullptr;
            break;
        case T::WeeklyRankingUserInfo:
            // The failure handlers used here ignore their error code, so 0 carries no meaning.
            onFailedGetWeeklyRanking(0);
            break;
        case T::GetUserNoticeCount:
            onFailedGetUserNoticeCount(0);
            break;
        case T::UpdateUserNoticeAccessDate:
            onFailedUpdateUserNoticeAccessDate(0);
            break;
        case T::GetReceivableChallengeRewardCount:
            onFailedGetChallengeStateList(0);
            break;
        default:
            break;
    }
}

GM::eLoginBonusType cHomeManager::getBonusType(int priority) const {
    // The size test matters before the first bonus reply, when m_MaxPriority is 0 but
    // m_BonusPriority is still empty.
    if (priority > m_MaxPriority || priority < 0 || static_cast<size_t>(priority) >= m_BonusPriority.size())
        return eLoginBonusType::None;
    return m_BonusPriority[static_cast<size_t>(priority)];
}

std::vector<Network::cLoginBonusItem> cHomeManager::getBonusItem(int priority) const {
    std::vector<Network::cLoginBonusItem> items;
    if (!m_BonusItem) return items;
    eLoginBonusType type = getBonusType(priority);
    int64_t id = BonusProperty(priority).BonusID;
    // Items are matched by type and bonus id, not by their own priority. An id of 0 takes in every
    // item of the type.
    for (const auto& item : *m_BonusItem)
        if (item.bonus_type == type && (id == 0 || static_cast<int64_t>(item.bonus_id) == id))
            items.push_back(item);
    return items;
}

cHomeManager::cBonusProperty cHomeManager::BonusProperty(int priority) const {
    auto found = m_BonusProperty.find(priority);
    return found == m_BonusProperty.end() ? cBonusProperty{} : found->second;
}

int cHomeManager::getBonusCampaignIndex(int priority) const {
    cBonusProperty summary = BonusProperty(priority);
    // An index of 0 can mean the first campaign, a bonus of another type or an id that is not
    // listed; callers cannot tell these apart.
    if (summary.Type != eLoginBonusType::Campaign) return 0;
    int index = 0;
    for (int64_t id : m_CampainID) {
        if (id == summary.BonusID) return index;
        ++index;
    }
    return 0;
}

int64_t cHomeManager::cGetScore() const {
    // Without a standing the score is -1 and the rank below is 0, which mbUI_HomeScore shows as
    // "0" and as no record.
    return m_Rank ? m_Rank->user_info.point : -1;
}

int64_t cHomeManager::cGetRank() const {
    return m_Rank ? m_Rank->user_info.rank : 0;
}

void cHomeManager::SetChallengeCount(const Network::cChallengeStateList* list) {
    // A missing list counts as no rewards, not as unknown. Otherwise the rewards are summed:
    // states with 2, 0 and 3 give 5.
    m_ChallengeCount = 0;
    if (!list || !list->challenge_state_list) return;
    for (const auto& state : *list->challenge_state_list) m_ChallengeCount += state.reward_count;
}

bool cHomeManager::CheckEvent() {
    m_Notice = false;
    // daylycheck is spent by the first call of either CheckEvent or CheckNotice and is not raised
    // again for this instance. m_Notice therefore holds for that one call's result, and the next
    // call of either clears it.
    if (daylycheck) {
        daylycheck = false;
        if (m_NoticeState == eNoticeState::Checking) m_Notice = true;
    }
    return m_BonusState == eBonusState::Checking || m_Notice;
}

bool cHomeManager::CheckNotice() {
    m_Notice = false;
    if (!daylycheck) return false;
    daylycheck = false;
    // Unlike CheckEvent, any state other than None counts here, including Received and Updating.
    if (m_NoticeState == eNoticeState::None) return false;
    m_Notice = true;
    return true;
}

void cHomeManager::ClearEvent() {
    // Only the display state is reset: m_BonusBusy and the stored items stay, so a request under
    // way still blocks another.
    m_BonusState = eBonusState::None;
    m_Notice = false;
}

int cHomeManager::GiftCount() {
    const auto* gifts = cGiftManager::instance()->GiftItem();
    return gifts ? static_cast<int>(gifts->size()) : 0;
}

int cHomeManager::ChallengeCount() {
    // Goes through instance(), so asking for the count makes a model if there is none, and the
    // answer is then -1.
    return static_cast<int>(instance()->m_ChallengeCount);
}

int cHomeManager::NoticeCount() {
    const auto& count = cGlobalValue::instance().NoticeCount;
    return count ? static_cast<int>(count->count) : -1;
}

void cHomeManager::noticeRule(int64_t count) {
    // A negative count is treated like zero. A positive one sets the state alone; m_Notice is
    // raised only by CheckEvent or CheckNotice.
    if (count < 1) {
        m_NoticeState = eNoticeState::None;
        m_Notice = false;
    } else {
        m_NoticeState = eNoticeState::Received;
    }
}

}  // namespace Braxo::View
