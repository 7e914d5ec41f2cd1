/*
 * Checks the duration, date and elapsed-time formatters against literal results, mostly from
 * tables that run one input through several functions. The inputs sit on the edges where a format
 * changes, such as 3599 and 3600, and include fractions and a negative duration. The timestamp
 * tests rely on the zone that the fixture sets before each test.
 */
#include "framework/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using engine::Value;
using framework::TimeUtils;

// Dates are local; the suite pins the zone itself so that it also holds when
// the binary runs outside ctest.
class TimeUtilsTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so the zone is set again before each test. The
    // 1 overwrites an existing TZ, and tzset makes the C library read the new value.
    void SetUp() override {
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
    }
};

// 2026-01-05 09:03:07 in Asia/Shanghai.
constexpr int64_t JAN_5_090307 = 1767574987;

struct DurationCase {
    double t;
    const char* hms;       // getStandardFormatTimeString
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    const char* ms;        // 4
    const char* hmsLong;   // 6
    // Keeps two units: minutes and seconds below an hour, hours and minutes from there on. So 3599
    // gives "59m59s" and 3600 gives "1h0m".
    const char* hmsShort;  // 6, short
    // Like the short form up to a day, then days and hours: 360000 seconds are 100 hours, so
    // "4d4h".
    const char* compact;   // 8
    const char* words;     // 2
    // Shows seconds only below an hour and never carries hours into days, so 86400 stays at 24
    // hours.
    const char* words7;    // 7
};

TEST_F(TimeUtilsTest, FormatsDurations) {
    // The last row pins the behaviour below zero. The division rounds down, so -5 is hour -1 with
    // 59 minutes 55 seconds left over, and padding puts a "0" before "-1". Forms that omit an hour
    // or day not above zero show only the remainder.
    const DurationCase cases[] = {
        {0, "00:00:00", "00:00", "0h0m0s", "0m0s", "0m0s", "0分钟", "0分钟0秒"},
        {125, "00:02:05", "02:05", "0h2m5s", "2m5s", "2m5s", "2分钟", "2分钟5秒"},
        {3599, "00:59:59", "59:59", "0h59m59s", "59m59s", "59m59s", "59分钟", "59分钟59秒"},
        {3600, "01:00:00", "60:00", "1h0m0s", "1h0m", "1h0m", "1小时0分钟", "1小时0分钟"},
        {3725, "01:02:05", "62:05", "1h2m5s", "1h2m", "1h2m", "1小时2分钟", "1小时2分钟"},
        {86400, "24:00:00", "1440:00", "24h0m0s", "24h0m", "1d0h", "1天0分钟", "24小时0分钟"},
        {90061, "25:01:01", "1501:01", "25h1m1s", "25h1m", "1d1h", "1天1小时1分钟", "25小时1分钟"},
        {360000, "100:00:00", "6000:00", "100h0m0s", "100h0m", "4d4h", "4天4小时0分钟",
         "100小时0分钟"},
        {90.5, "00:01:30.5", "01:30.5", "0h1m30.5s", "1m30.5s", "1m30.5s", "1分钟", "1分钟30.5秒"},
        {-5, "0-1:59:55", "0-1:55", "-1h59m55s", "59m55s", "59m55s", "23小时59分钟", "59分钟55秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString(c.t), c.hms) << c.t;
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString4(c.t), c.ms) << c.t;
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString6(c.t), c.hmsLong) << c.t;
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString6(c.t, true), c.hmsShort) << c.t;
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString8(c.t), c.compact) << c.t;
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString2(c.t), c.words) << c.t;
        EXPECT_EQ(TimeUtils::getStandardFormatTimeString7(c.t), c.words7) << c.t;
    }
}

TEST_F(TimeUtilsTest, SplitsDurationsIntoFields) {
    EXPECT_EQ(TimeUtils::getStandardFormatTimeString5(90061),
              (std::array<std::string, 3>{"25", "01", "01"}));
    // The fields are days, hours, minutes and seconds: 90061 = 86400 + 3600 + 60 + 1. For -5 only
    // the day is negative, as -86400 + 86395 = -5.
    EXPECT_EQ(TimeUtils::getStandardFormatTimeString3(90061), (std::array<double, 4>{1, 1, 1, 1}));
    EXPECT_EQ(TimeUtils::getStandardFormatTimeString3(125), (std::array<double, 4>{0, 0, 2, 5}));
    EXPECT_EQ(TimeUtils::getStandardFormatTimeString3(-5), (std::array<double, 4>{-1, 23, 59, 55}));
}

TEST_F(TimeUtilsTest, FormatsTimestampsInLocalTime) {
    EXPECT_EQ(TimeUtils::setTimestampToString(JAN_5_090307), "1/5 09:03");
    EXPECT_EQ(TimeUtils::setTimestampToString2(JAN_5_090307), "1/5 09:03:07");
    EXPECT_EQ(TimeUtils::setTimestampToString3(JAN_5_090307), "09:03:07");
    EXPECT_EQ(TimeUtils::setTimestampToString4(JAN_5_090307), "1月5日09:03");
    EXPECT_EQ(TimeUtils::setTimestampToString5(JAN_5_090307), "09:03");
    // This format pads nothing, so 09:03 becomes 9:3.
    EXPECT_EQ(TimeUtils::getTimeStampDate(JAN_5_090307), "1-5 9:3");
    // Zero and -1 stand for no time and give "0" instead of a date around 1970.
    for (int64_t ts : {int64_t{0}, int64_t{-1}}) {
        EXPECT_EQ(TimeUtils::setTimestampToString(ts), "0");
        EXPECT_EQ(TimeUtils::setTimestampToString2(ts), "0");
        EXPECT_EQ(TimeUtils::setTimestampToString3(ts), "0");
        EXPECT_EQ(TimeUtils::setTimestampToString4(ts), "0");
        EXPECT_EQ(TimeUtils::setTimestampToString5(ts), "0");
    }
}

TEST_F(TimeUtilsTest, GivesDateFieldsOfTheClock) {
    const std::array<std::string, 6> fields{"2026", "01", "05", "09", "03", "07"};
    EXPECT_EQ(TimeUtils::getCurDateStr(JAN_5_090307), "20260105090307");
    EXPECT_EQ(TimeUtils::getDateFromCurrentTime(JAN_5_090307), fields);
    EXPECT_EQ(TimeUtils::getDateStrFromCurTime(JAN_5_090307), "2026-01-05 09:03:07");
    EXPECT_EQ(TimeUtils::getDateFromTime(Value(JAN_5_090307)), fields);
    // A timestamp held as text must give the same fields as the number.
    EXPECT_EQ(TimeUtils::getDateFromTime(Value("1767574987")), fields);
}

TEST_F(TimeUtilsTest, NamesElapsedTime) {
    struct Case {
        double s;
        const char* text;
    };
    // Pairs the last second of a step with the first of the next. Partial units are dropped, so
    // one second short of 31 days still reads as 30 days, and the vague word starts at 31.
    const Case cases[] = {
        {0, "刚刚"},          {59, "刚刚"},           {60, "1分钟前"},
        {3599, "59分钟前"},   {3600, "1小时前"},      {86399, "23小时前"},
        {86400, "1天前"},     {30 * 86400, "30天前"}, {31 * 86400 - 1, "30天前"},
        {31 * 86400, "很久"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtils::getOfflineTime(c.s), c.text) << c.s;
}

TEST_F(TimeUtilsTest, CountsStartedMinutesAndSpeedBonus) {
    EXPECT_EQ(TimeUtils::getTimeCost(0), 0);
    EXPECT_EQ(TimeUtils::getTimeCost(1), 1);
    EXPECT_EQ(TimeUtils::getTimeCost(60), 1);
    EXPECT_EQ(TimeUtils::getTimeCost(61), 2);
    // The rate is a percentage added to the speed: 100 / 1.25 = 80. With 30 the quotient is about
    // 76.9 and the result 77.
    EXPECT_EQ(TimeUtils::getTimeBySpeedRate(100, 25), 80);
    EXPECT_EQ(TimeUtils::getTimeBySpeedRate(100, 30), 77);
    EXPECT_EQ(TimeUtils::getTimeBySpeedRate(100, 0), 100);
    // 2723 / 1.4 is exactly 1945; a tiny floating-point error in the division must not turn it
    // into a neighbouring number.
    EXPECT_EQ(TimeUtils::getTimeBySpeedRate(2723, 40), 1945) << "an exact quotient";
    EXPECT_EQ(TimeUtils::getTimeBySpeedRate(10200, 36), 7500);
}

}  // namespace
