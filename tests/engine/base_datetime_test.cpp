/*
 * Checks the calendar, formatting and parsing of DateTime, and the arithmetic and text form of
 * TimeSpan. Expected dates are mostly built with the helper at, which goes through DateTime::make,
 * so a fault in make shows up in many tests at once. Two policies run through the file: arithmetic
 * that leaves the range saturates at the nearest end, while building or parsing an invalid value
 * gives an empty result. Times count in ticks of 100 nanoseconds, ten million to the second.
 */
#include <gtest/gtest.h>

#include "engine/base/datetime.h"

namespace Braxo {
namespace {

// An invalid date records a failure and yields a default DateTime, so the test carries on instead
// of reading an empty optional. ASSERT_TRUE cannot be used here because it returns without a
// value.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    auto v = DateTime::make(y, mo, d, h, mi, s);
    EXPECT_TRUE(v) << y << "-" << mo << "-" << d;
    return v.value_or(DateTime());
}

TEST(BaseDateTime, CalendarEnds) {
    DateTime first = DateTime::minValue();
    EXPECT_EQ(first.year(), 1);
    EXPECT_EQ(first.month(), 1);
    EXPECT_EQ(first.day(), 1);
    EXPECT_EQ(first.dayOfWeek(), DayOfWeek::Monday);
    DateTime last = DateTime::maxValue();
    EXPECT_EQ(last.format("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(last.dayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59).toString(), "9999-12-31 23:59:59");
    // Arithmetic past either end clamps instead of wrapping.
    EXPECT_EQ(last + TimeSpan::fromDays(1), last);
    // TimeSpan with a single argument takes ticks, so this is the smallest possible step below the
    // minimum.
    EXPECT_EQ(first - TimeSpan(1), first);
    EXPECT_EQ(last + TimeSpan::maxValue(), last);
    EXPECT_EQ(first.addMonths(-1), first);
    EXPECT_EQ(last.addYears(1), last);
    // Unlike the arithmetic above, make refuses a year outside 1 to 9999 and does not clamp it.
    EXPECT_FALSE(DateTime::make(10000, 1, 1));
    EXPECT_FALSE(DateTime::make(0, 12, 31));
}

TEST(BaseDateTime, CivilDates) {
    EXPECT_TRUE(DateTime::make(2024, 2, 29));
    EXPECT_FALSE(DateTime::make(2023, 2, 29));
    // Century years are leap years only when divisible by 400: 1900 is not, 2000 is.
    EXPECT_FALSE(DateTime::make(1900, 2, 29));
    EXPECT_TRUE(DateTime::make(2000, 2, 29));
    EXPECT_FALSE(DateTime::make(2024, 4, 31));
    EXPECT_FALSE(DateTime::make(2024, 1, 1, 24));
    DateTime d = at(2024, 5, 3, 1, 2, 3);
    EXPECT_EQ(d.dayOfWeek(), DayOfWeek::Friday);
    // January to April of a leap year have 31 + 29 + 31 + 30 = 121 days, and the third of May
    // makes 124.
    EXPECT_EQ(d.dayOfYear(), 124);
    // A day the target month lacks becomes that month's last day; it does not spill over into
    // March.
    EXPECT_EQ(at(2024, 1, 31).addMonths(1), at(2024, 2, 29));
    EXPECT_EQ(at(2024, 12, 31).addDays(1), at(2025, 1, 1));
    EXPECT_EQ((at(2024, 3, 1) - at(2024, 2, 1)).days(), 29);
    EXPECT_EQ(d.date(), at(2024, 5, 3));
    EXPECT_EQ(d.timeOfDay(), TimeSpan(0, 1, 2, 3));
    EXPECT_EQ(at(1970, 1, 1).toUnixSeconds(), 0);
    EXPECT_EQ(at(2024, 5, 3, 1, 2, 3).toUnixSeconds(), 1714698123);
    EXPECT_EQ(DateTime::fromUnixSeconds(1714698123), d);
    // Half a second before the epoch rounds down to -1. Cutting the fraction off would give 0 and
    // mix it up with the epoch's own second.
    EXPECT_EQ((at(1969, 12, 31, 23, 59, 59) + TimeSpan(5000000)).toUnixSeconds(), -1);
    EXPECT_EQ(DateTime::fromUnixSeconds(INT64_MAX), DateTime::maxValue());
}

TEST(BaseDateTime, Formats) {
    DateTime d = at(2024, 5, 3, 13, 4, 5) + TimeSpan::fromMilliseconds(67);
    struct Case {
        const char* pattern;
        const char* want;
    };
    // The number of letters sets the width: M gives 5, MM gives 05, MMM and MMMM give names.
    // Lowercase h counts to twelve, so 13 becomes 1 with PM. Fractions in f keep their zeros,
    // while F drops trailing ones, so .0670000 prints as .067. Quoted or backslashed letters are
    // copied as they are.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-05-03 13:04:05"},
        {"yyyy/MM/dd", "2024/05/03"},
        {"MM月dd日", "05月03日"},
        {"M月d日", "5月3日"},
        {"HH:mm", "13:04"},
        {"h:mm tt", "1:04 PM"},
        {"yy.M.d H:m:s", "24.5.3 13:4:5"},
        {"ss.fff", "05.067"},
        {"ss.FFFFFFF", "05.067"},
        {"ddd, dd MMM yyyy", "Fri, 03 May 2024"},
        {"dddd MMMM", "Friday May"},
        {"'yyyy' \\d yyyy", "yyyy d 2024"},
    };
    for (const Case& c : cases) EXPECT_EQ(d.format(c.pattern), c.want) << c.pattern;
    // With F and a zero fraction the dot before it disappears as well.
    EXPECT_EQ(at(2024, 5, 3).format("ss.FFF"), "00");
    EXPECT_EQ(at(5, 1, 1).format("yyyy"), "0005");
}

TEST(BaseDateTime, StrictParse) {
    EXPECT_EQ(DateTime::parse("2024-05-03 01:02:03"), at(2024, 5, 3, 1, 2, 3));
    EXPECT_EQ(DateTime::parse("0001-01-01 00:00:00"), DateTime::minValue());
    EXPECT_EQ(DateTime::parse("9999-12-31 23:59:59"), at(9999, 12, 31, 23, 59, 59));
    // The strict form wants its exact separators, two-digit fields and seconds, and allows no
    // spaces or text around it.
    for (const char* bad : {"2024/05/03 01:02:03", "2024-5-3 01:02:03", "2024-05-03", "",
                            " 2024-05-03 01:02:03", "2024-02-30 00:00:00", "2024-05-03 24:00:00",
                            "2024-05-03 01:02:03x", "10000-01-01 00:00:00", "2024-05-03 01:02"})
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
    // Single-letter fields accept one digit, and the pattern decides the order: 3/5 is the third
    // of May.
    EXPECT_EQ(DateTime::parseExact("3/5/2024 1:02", "d/M/yyyy H:mm"), at(2024, 5, 3, 1, 2));
    EXPECT_EQ(DateTime::parseExact("2024-05-03", "yyyy-MM-dd"), at(2024, 5, 3));
    // One f stands for tenths, so the 5 means 500 milliseconds, not 5.
    EXPECT_EQ(DateTime::parseExact("12:00:00.5", "HH:mm:ss.f")->millisecond(), 500);
}

TEST(BaseDateTime, LenientParse) {
    struct Case {
        const char* text;
        DateTime want;
    };
    // Leading zeros, the time and the seconds are optional, outer spaces are skipped, and the date
    // may use dashes, slashes, dots or the Chinese year, month and day signs.
    const Case cases[] = {
        {"2024-5-3", at(2024, 5, 3)},
        {"2024/05/03 1:02:03", at(2024, 5, 3, 1, 2, 3)},
        {"2024年5月3日", at(2024, 5, 3)},
        {"2024年05月03日 10:20", at(2024, 5, 3, 10, 20)},
        {" 2024-05-03 01:02:03 ", at(2024, 5, 3, 1, 2, 3)},
        {"2024-05-03T01:02:03", at(2024, 5, 3, 1, 2, 3)},
        {"2024.5.3", at(2024, 5, 3)},
        {"1-1-1", DateTime::minValue()},
        {"9999-12-31 23:59:59.9999999", DateTime::maxValue()},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::parseLenient(c.text), c.want) << c.text;
    // Leniency has limits: the date needs all three parts with one kind of separator, a time needs
    // at least hours and minutes, and values must still exist in the calendar.
    for (const char* bad : {"", "2024", "2024-5", "2024-5/3", "2024-13-01", "2024-02-30", "2024年5月",
                            "5月3日", "2024-05-03 1", "2024-05-03 25:00", "2024-05-03x", "abc"})
        EXPECT_FALSE(DateTime::parseLenient(bad)) << bad;
}

TEST(BaseTimeSpan, DifferencesSaturateEvenAgainstTheMostNegativeSpan) {
    EXPECT_EQ(TimeSpan(0, 1, 0, 0) - TimeSpan(0, 0, 45, 0), TimeSpan(0, 0, 15, 0));
    // The most negative span has no positive twin: its difference is worked without negating it.
    EXPECT_EQ(TimeSpan(0) - TimeSpan::minValue(), TimeSpan::maxValue());
    // Here the exact answer, -1 + 2^63, just fits and equals the maximum. From 0 the answer would
    // be one tick too large and saturates.
    EXPECT_EQ(TimeSpan(-1) - TimeSpan::minValue(), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan(-2) - TimeSpan::minValue(), TimeSpan(INT64_MAX - 1));
    EXPECT_EQ(TimeSpan::minValue() - TimeSpan::minValue(), TimeSpan(0));
    EXPECT_EQ(TimeSpan::minValue() - TimeSpan(1), TimeSpan::minValue());
    TimeSpan left(0, 2, 0, 0);
    left -= TimeSpan(0, 0, 30, 0);
    left += TimeSpan(0, 0, 0, 15);
    EXPECT_EQ(left, TimeSpan(0, 1, 30, 15));
    left += TimeSpan::maxValue();
    EXPECT_EQ(left, TimeSpan::maxValue());

    // Going back an hour from 00:30 on the first of March must land on the leap day.
    DateTime day = at(2024, 3, 1, 0, 30);
    day -= TimeSpan(0, 1, 0, 0);
    EXPECT_EQ(day, at(2024, 2, 29, 23, 30));
    DateTime first = DateTime::minValue();
    first -= TimeSpan::fromDays(1);
    EXPECT_EQ(first, DateTime::minValue());
}

TEST(BaseTimeSpan, PartsTextAndParse) {
    TimeSpan s(1, 2, 3, 4, 500);
    EXPECT_EQ(s.days(), 1);
    EXPECT_EQ(s.hours(), 2);
    EXPECT_EQ(s.minutes(), 3);
    EXPECT_EQ(s.seconds(), 4);
    EXPECT_EQ(s.milliseconds(), 500);
    // The day count and the fraction appear only when they are not zero; the fraction then has all
    // seven digits.
    EXPECT_EQ(s.toString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 0, 1, 30).toString(), "00:01:30");
    EXPECT_EQ((-TimeSpan(0, 1, 0, 0)).toString(), "-01:00:00");
    // The negative end reaches one tick further than the positive one, so printing it by negating
    // first would overflow.
    EXPECT_EQ(TimeSpan::minValue().toString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::maxValue().toString(), "10675199.02:48:05.4775807");
    EXPECT_EQ(TimeSpan(0, 5, 7, 9).format("hh\\:mm\\:ss"), "05:07:09");
    EXPECT_EQ(TimeSpan(3, 5, 7, 9).format("d'd 'h'h'"), "3d 5h");
    // 1.0005 seconds are 1000.5 milliseconds, rounded to 1001, which is 10010000 ticks.
    EXPECT_EQ(TimeSpan::fromSeconds(1.0005).ticks(), 10010000);  // whole milliseconds
    EXPECT_EQ(TimeSpan::fromDays(1e300), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan::maxValue() + TimeSpan(1), TimeSpan::maxValue());
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).totalHours(), 1.5);

    struct Case {
        const char* text;
        TimeSpan want;
    };
    // A lone number means days, and two parts mean hours and minutes. The fraction counts from the
    // left: .5 is half a second, .0000001 a single tick.
    const Case cases[] = {
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
        {"02:03", TimeSpan(0, 2, 3, 0)},
        {"2:3:4", TimeSpan(0, 2, 3, 4)},
        {"-1:00:00", -TimeSpan(0, 1, 0, 0)},
        {"3", TimeSpan(3, 0, 0, 0)},
        {" 00:00:01.0000001 ", TimeSpan(10000001)},
        {"10675199.02:48:05.4775807", TimeSpan::maxValue()},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpan::parse(c.text), c.want) << c.text;
    // Parts must stay in range, so 24 hours are not carried into a day. Text one tick beyond the
    // maximum fails, where arithmetic would saturate.
    for (const char* bad : {"", "24:00", "1:60", "1:00:60", "1.2", "abc", "1:2:3.12345678", "--1",
                            "99999999.00:00", "10675199.02:48:05.4775808"})
        EXPECT_FALSE(TimeSpan::parse(bad)) << bad;
}

}  // namespace
}  // namespace Braxo
