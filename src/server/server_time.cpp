/*
 * Keeps the server's time in one component and answers date, deadline and countdown questions from
 * it. Replies set the time through setCurrentServerTime(), onUpdate() moves it on each frame, and
 * the static queries read it through instance(). One flag, m_isAccessingServer, stops the running:
 * freezeAndRefresh() raises it, and a successful refresh or a newly set time lowers it. The
 * countdown texts all pass through getRemainSeconds() or a given number of seconds into
 * getRemainTextBySec().
 */
#include "server/server_time.h"

#include "content/localize.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_screens.h"
#include "server/user_listeners.h"
#include "server/user_records.h"
#include "server/view_id.h"

namespace Braxo::Sys {
namespace {

constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;

// During a battle the clock keeps running and is not refreshed.
bool inBattle() {
    // Without screens or a view manager the answer is false, so a pause at that point does freeze
    // the clock.
    auto* screens = Network::networkScreens();
    return screens && screens->hasViewManager() &&
           screens->currentView() == static_cast<int>(View::eView::Play);
}

int64_t wholeSeconds(TimeSpan span) {
    // Integer division drops the fraction on both sides of zero: 0.9 s left gives 0, and so does
    // 0.9 s past.
    return span.ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace

// The refresh after a resume: the user-information reply lets the clock run again.
class mbServerTimeManager::Refresh final : public Network::iUserInfoListener {
  public:
    explicit Refresh(mbServerTimeManager& clock) : m_clock(&clock) {}
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) override {
        if (m_clock) m_clock->onRefreshed();
    }
    // Leaves the clock frozen; it runs again once a later reply sets the time.
    void onFailedGetUserInfo(int) override {}
    void forget() { m_clock = nullptr; }

  private:
    mbServerTimeManager* m_clock;
};

mbServerTimeManager* mbServerTimeManager::s_instance = nullptr;

mbServerTimeManager::mbServerTimeManager() : m_originDateTime(DateTime::minValue()) {}

mbServerTimeManager::~mbServerTimeManager() {
    // Should the listener outlive the clock, a late reply then finds a null pointer instead of a
    // destroyed object.
    if (m_refresh) m_refresh->forget();
    if (s_instance == this) s_instance = nullptr;
}

mbServerTimeManager& mbServerTimeManager::instance() {
    if (s_instance) return *s_instance;
    Ref<GameObject> host;
    if (mbGameManager* manager = mbGameManager::instance()) host = manager->object();
    // With no game manager to sit on, the clock gets an object of its own, kept across scenes so
    // that a scene change does not take the time with it.
    if (!host) {
        host = GameObject::create("ServerTime");
        Engine::current().scenes().keepAcrossScenes(*host);
    }
    // s_instance is set only here, so a clock component added in some other way is not the one
    // that the static methods use.
    s_instance = host->addComponent<mbServerTimeManager>().get();
    return *s_instance;
}

void mbServerTimeManager::onDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

std::optional<DateTime> parseServerDateTime(std::string_view text) {
    return DateTime::parseExact(text, "yyyy-M-d H:mm:ss");
}

void mbServerTimeManager::setCurrentServerTime(std::string_view timeStamp) {
    auto& clock = instance();
    if (auto time = parseServerDateTime(timeStamp)) clock.m_dateTime = *time;
    // A reply that sets the clock also lets it run again, so that a failed refresh does not leave
    // it standing for good.
    clock.m_isAccessingServer = false;
}

DateTime mbServerTimeManager::getCurrentDateTime() {
    return instance().m_dateTime;
}

std::string mbServerTimeManager::getCurrentDay() {
    const DateTime now = getCurrentDateTime();
    return format("{0}-{1}-{2}", now.year(), now.month(), now.day());
}

bool mbServerTimeManager::checkDayOfWeek(int dayOfWeek) {
    // Needed because the remainder of a negative number can be 0: -7 % 7 would otherwise match
    // Sunday.
    if (dayOfWeek < 0) return false;
    return dayOfWeek % 7 == static_cast<int>(getCurrentDateTime().dayOfWeek());
}

bool mbServerTimeManager::checkDayOfWeekFlag(int dayOfWeekFlag) {
    // Bit 0 stands for Sunday and bit 6 for Saturday, and the shift binds before the &. A flag of
    // 65 (64 + 1) is true on Saturday and Sunday only.
    return (dayOfWeekFlag >> static_cast<int>(getCurrentDateTime().dayOfWeek()) & 1) != 0;
}

bool mbServerTimeManager::checkRemainHourTime(std::string_view hourTimeStamp) {
    // On 5 March 2024, "21:00:00" becomes "2024-3-5 21:00:00", which is why the parse format takes
    // months and days without a leading zero.
    auto time = parseServerDateTime(getCurrentDay() + " " + std::string(hourTimeStamp));
    return time && getCurrentDateTime() < *time;
}

bool mbServerTimeManager::checkPassedTime(std::string_view timeStamp) {
    auto time = parseServerDateTime(timeStamp);
    // Unreadable text gives false, so false alone does not prove that the time is still to come.
    return time && getCurrentDateTime() >= *time;
}

int64_t mbServerTimeManager::getRemainSeconds(std::string_view timeStamp) {
    if (timeStamp.empty()) return 0;
    auto time = parseServerDateTime(timeStamp);
    // Unreadable text counts as no time left, and the text functions then show their "over" text.
    // A readable time in the past gives a negative number instead.
    if (!time) return 0;
    return wholeSeconds(*time - getCurrentDateTime());
}

int64_t mbServerTimeManager::getRemainSeconds(int64_t dateTime) {
    // The number is seconds since DateTime::minValue(), the same count that getLongDateTime()
    // returns, so the two convert back and forth.
    const DateTime target = getDateTimeOrigin() + TimeSpan(dateTime * TimeSpan::kTicksPerSecond);
    return wholeSeconds(target - getCurrentDateTime());
}

int64_t mbServerTimeManager::getDateTime() {
    return getLongDateTime(getCurrentDateTime());
}

int64_t mbServerTimeManager::getLongDateTime(DateTime dateTime) {
    return wholeSeconds(dateTime - getDateTimeOrigin());
}

DateTime mbServerTimeManager::getDateTimeOrigin() {
    return instance().m_originDateTime;
}

std::string mbServerTimeManager::getRemainTimeText(std::string_view timeStamp) {
    return getRemainTimeTextBySec(getRemainSeconds(timeStamp));
}

std::string mbServerTimeManager::getRemainTimeText(int64_t dateTime) {
    return getRemainTimeTextBySec(getRemainSeconds(dateTime));
}

std::string mbServerTimeManager::getRemainTimeTextBySec(int64_t sec) {
    return getRemainTextBySec(sec, "TimeLimitOver", "RemainDays", "RemainHours", "RemainMinutes",
                              "RemainSeconds");
}

std::string mbServerTimeManager::getRemainTermText(std::string_view timeStamp) {
    return getRemainTermTextBySec(getRemainSeconds(timeStamp));
}

std::string mbServerTimeManager::getRemainTermText(int64_t dateTime) {
    return getRemainTermTextBySec(getRemainSeconds(dateTime));
}

std::string mbServerTimeManager::getRemainTermTextBySec(int64_t sec) {
    return getRemainTextBySec(sec, "TermLimitOver", "RemainTermDays", "RemainTermHours", "RemainTermMinutes",
                              "RemainTermSeconds");
}

std::string mbServerTimeManager::getRemainTextBySec(int64_t sec, std::string_view limitOver,
                                                    std::string_view days, std::string_view hours,
                                                    std::string_view minutes, std::string_view seconds) {
    using GM::cLocalize;
    if (sec < 1) return cLocalize::Get(limitOver);
    // The limits are strict and the rest is dropped: 86400 s reads as 24 hours, 90000 s as 1 day,
    // 3600 s as 60 minutes and 60 s as 60 seconds.
    if (sec > kDay) return format(cLocalize::Get(days), sec / kDay);
    if (sec > kHour) return format(cLocalize::Get(hours), sec / kHour);
    if (sec > kMinute) return format(cLocalize::Get(minutes), sec / kMinute);
    return format(cLocalize::Get(seconds), sec);
}

void mbServerTimeManager::onUpdate() {
    // To the tick: a frame's 1/60 s rounded to whole milliseconds would drift by a second an hour.
    const double ticks = static_cast<double>(gameTime().unscaledDeltaTime()) * TimeSpan::kTicksPerSecond;
    // Frames that pass while frozen are not made up afterwards; the right time comes from the
    // server's next reply.
    if (!m_isAccessingServer) m_dateTime += TimeSpan(std::llround(ticks));
}

void mbServerTimeManager::onApplicationPause(bool paused) {
    if (inBattle()) return;
    freezeAndRefresh(!paused);
}

void mbServerTimeManager::freezeAndRefresh(bool resumed) {
    // Set on pause and again on resume, since the time spent in the background is unknown to the
    // frame count.
    m_isAccessingServer = true;
    // A pause ends here, and so does a resume without a session or a signed-in user. The clock
    // then stays frozen until some reply sets it.
    if (!resumed || !cGlobalValue::exists()) return;
    auto& session = cGlobalValue::instance();
    if (!session.userInfo() || session.userId() == 0) return;
    // One listener is made on the first resume and reused. The clock holds it because the request
    // is handed just a raw pointer.
    if (!m_refresh) m_refresh = std::make_shared<Refresh>(*this);
    Network::cNetworkListenerManager::getUserInfo(m_refresh.get());
}

void mbServerTimeManager::onRefreshed() {
    // Lowers the flag only; the time itself is set by setCurrentServerTime().
    m_isAccessingServer = false;
}

}  // namespace Braxo::Sys
