// The server clock. Every time-limited thing (events, gacha periods, daily quests, shop refreshes,
// deadlines) is judged by it, never by the device's clock. Every server reply sets it; between
// replies it runs on by unscaled frame time, except while frozen: a pause or resume outside battle
// freezes it until the user-information refresh that follows succeeds, or until a later reply
// sets it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/scene/component.h"

namespace Braxo::Sys {

class mbServerTimeManager final : public Component {
    BRAXO_OBJECT(mbServerTimeManager, Component)
  public:
    mbServerTimeManager();
    ~mbServerTimeManager() override;

    // The clock, added to the game manager's object on first use.
    static mbServerTimeManager& instance();

    // Sets the clock from a reply's "yyyy-MM-dd HH:mm:ss" (month, day and hour with or without
    // a leading zero) and lets it run again. Unreadable text leaves the time as it was.
    static void setCurrentServerTime(std::string_view timeStamp);
    static DateTime getCurrentDateTime();
    // "{year}-{month}-{day}" without leading zeros.
    static std::string getCurrentDay();
    // Sunday 0 to Saturday 6; the argument is taken modulo 7, and a negative one is never true.
    static bool checkDayOfWeek(int dayOfWeek);
    static bool checkDayOfWeekFlag(int dayOfWeekFlag);
    // Before today's given "HH:mm:ss".
    static bool checkRemainHourTime(std::string_view hourTimeStamp);
    static bool checkPassedTime(std::string_view timeStamp);
    // Whole seconds from the clock to the time, cut toward zero; 0 for an empty text.
    static int64_t getRemainSeconds(std::string_view timeStamp);
    static int64_t getRemainSeconds(int64_t dateTime);
    static int64_t getDateTime();
    static int64_t getLongDateTime(DateTime dateTime);
    static int64_t getLongDateTime() { return getDateTime(); }
    static DateTime getDateTimeOrigin();

    static std::string getRemainTimeText(std::string_view timeStamp);
    static std::string getRemainTimeText(int64_t dateTime);
    static std::string getRemainTimeTextBySec(int64_t sec);
    static std::string getRemainTermText(std::string_view timeStamp);
    static std::string getRemainTermText(int64_t dateTime);
    static std::string getRemainTermTextBySec(int64_t sec);
    // Below 1 s the first key as it stands; above a day, an hour or a minute (strictly) the
    // count of whole days, hours or minutes in the next keys; else the seconds.
    static std::string getRemainTextBySec(int64_t sec, std::string_view limitOver, std::string_view days,
                                          std::string_view hours, std::string_view minutes,
                                          std::string_view seconds);

    bool isFrozen() const { return m_isAccessingServer; }

    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    static void describe(Type<mbServerTimeManager>&) {}

  private:
    class Refresh;
    friend class Refresh;
    static mbServerTimeManager* s_instance;
    void freezeAndRefresh(bool resumed);
    void onRefreshed();

    bool m_isAccessingServer = false;
    DateTime m_dateTime;
    DateTime m_originDateTime;
    std::shared_ptr<Refresh> m_refresh;
};

// The date-time of a server text, or nothing when it can't be read.
std::optional<DateTime> parseServerDateTime(std::string_view text);

}  // namespace Braxo::Sys
