// The "home", "reward" and "manage" actions the home and menu screens send: the home summary
// (standing, login bonus, banners, unread notices, challenge rewards), the ranking reward receipt,
// coupons and the reward of a completed share.
#include "accounts.h"
#include "challenges.h"
#include "engine/base/datetime.h"
#include "gifts.h"
#include "router.h"
#include "server/account_records.h"
#include "server/actions/shop_actions.h"
#include "server/records/ranking_records.h"
#include "server/records/record_dates.h"
#include "server/user_actions.h"
#include "standing.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

// Reply codes of the coupon action; the client takes only kCouponAccepted as success.
constexpr int kCouponAccepted = 1000;
constexpr int kCouponUnknown = 1001;
constexpr int kCouponUsed = 1002;
constexpr int kCouponExpired = 1003;

int64_t unreadNotices(Call& call, int64_t user) {
    int64_t seen =
        call.store.integer("SELECT notice_access FROM users WHERE user_id = ?1", {user}).value_or(0);
    const Table& notices = call.tables.table("notices");
    int64_t count = 0;
    for (size_t i = 0; i < notices.size(); ++i) {
        int64_t posted = notices[i].integer("posted");
        if (posted > seen && posted <= call.now) ++count;
    }
    return count;
}

std::vector<Network::cHomeBanner> liveBanners(Call& call) {
    std::vector<Network::cHomeBanner> banners;
    const Table& table = call.tables.table("home_banners");
    for (size_t i = 0; i < table.size(); ++i) {
        Network::cHomeBanner banner;
        banner.banner_id = table[i].integer("banner_id");
        banner.start_date = table[i].text("start_date");
        banner.end_date = table[i].text("end_date");
        const std::string& target = table[i].text("access_locate");
        if (!target.empty()) banner.access_locate = target;
        int64_t start = banner.StartDate().toUnixSeconds();
        int64_t end = banner.EndDate().toUnixSeconds();
        if (start <= call.now && call.now <= end) banners.push_back(std::move(banner));
    }
    return banners;
}

Network::ResponseRegisterCoupon couponReply(int code, std::string message) {
    Network::ResponseRegisterCoupon reply;
    reply.code = code;
    reply.message = std::move(message);
    return reply;
}

}  // namespace

void addHomeActions(Router& router) {
    router.on(A::Home::getHomeInfo, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        Network::cHomeInfo info;
        info.weekly_ranking = std::make_shared<Network::cWeeklyRankingDetail>();
        info.weekly_ranking->user_info = standing(call, user);
        // The first visit of a calendar day gives that day's login bonus.
        info.login_bonus = loginBonusToday(call, user);
        info.banner = liveBanners(call);
        info.notice_count = std::make_shared<Network::cUserNoticeCount>();
        info.notice_count->count = static_cast<int32_t>(unreadNotices(call, user));
        countLoginDay(call, user);
        info.challenge = std::make_shared<Network::cChallengeStateList>(challengeStates(call, user));
        return info;
    });

    // The home screen refreshes the user's own place in the week's ranking between summaries.
    router.on(A::getWeeklyRankingUserInfo, Access::Session,
              [](Call& call, const Network::cGetWeeklyRankingInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cWeeklyRankingDetail detail;
                  detail.user_info = standing(call, user);
                  return detail;
              });

    router.on(A::Home::getHomeBanner, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        call.user(request.user_id);
        return liveBanners(call);
    });

    // Ranking rewards are granted when a ranking closes; none has closed, so there is nothing to
    // receive and the receipt succeeds.
    router.on(A::Reward::receiveRankingReward, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) { call.user(request.user_id); });

    // A coupon code gives its item once per account while it runs.
    router.on(A::Manage::registerCoupon, Access::Session,
              [](Call& call, const Network::RegisterCouponParameter& request) {
                  int64_t user = call.user();
                  auto row = call.tables.table("coupons").find("code", request.code);
                  if (request.code.empty() || !row) return couponReply(kCouponUnknown, "unknown code");
                  int64_t until = Network::readRecordDate(row->text("until")).toUnixSeconds();
                  if (call.now > until) return couponReply(kCouponExpired, "expired");
                  if (call.store.integer("SELECT 1 FROM coupon_uses WHERE user_id = ?1 AND code = ?2",
                                         {user, request.code}))
                      return couponReply(kCouponUsed, "already used");
                  call.store.run("INSERT INTO coupon_uses (user_id, code, used) VALUES (?1, ?2, ?3)",
                                 {user, request.code, call.now});
                  addItem(call, user, row->integer("category"), row->integer("item_id"),
                          row->integer("count"));
                  return couponReply(kCouponAccepted, "");
              });

    // A completed share sends the share reward to the present box, once a calendar day; the
    // client shows its thanks only for "success".
    router.on(A::Manage::addSocialShareCompleteReward, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  const int64_t user = call.user(request.user_id);
                  const int64_t today = calendarDay(call.now);
                  Network::ResponseAddSocialShareCompleteReward reply;
                  if (call.store.integer("SELECT last_day FROM share_rewards WHERE user_id = ?1", {user}) ==
                      today) {
                      reply.message = "already received";
                      return reply;
                  }
                  call.store.run(
                      "INSERT INTO share_rewards (user_id, last_day) VALUES (?1, ?2) "
                      "ON CONFLICT (user_id) DO UPDATE SET last_day = excluded.last_day",
                      {user, today});
                  const Table& rewards = call.tables.table("share_rewards");
                  for (size_t i = 0; i < rewards.size(); ++i)
                      sendGift(call, user, rewards[i].integer("category"), rewards[i].integer("item_id"),
                               rewards[i].integer("count"), rewards[i].text("message"));
                  reply.message = "success";
                  return reply;
              });
}

}  // namespace Braxo::Local
