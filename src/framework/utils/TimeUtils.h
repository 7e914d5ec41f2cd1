#pragma once
// Texts of durations (countdowns, cost labels), of timestamps in the local
// time zone, and two small time calculations. Durations are seconds; a
// fraction stays in the seconds field and negative durations split with a
// floor, so -5 s is -1 h 59 min 55 s.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Value.h"

namespace framework {

class TimeUtils {
public:
    // Durations.
    static std::string getStandardFormatTimeString(double t);   // 01:02:05, hours unbounded
    static std::string getStandardFormatTimeString4(double t);  // 62:05, minutes unbounded
    static std::array<std::string, 3> getStandardFormatTimeString5(double t);  // "01", "02", "05"
    static std::array<double, 4> getStandardFormatTimeString3(
        double t);  // days, hours, minutes, seconds
    static std::string getStandardFormatTimeString6(double t,
                                                    bool shortForm = false);  // 1h2m5s / 1h2m
    static std::string getStandardFormatTimeString8(double t);                // 1d1h / 1h2m / 2m5s
    static std::string getStandardFormatTimeString2(double t);                // 1天1小时1分钟
    static std::string getStandardFormatTimeString7(double t);  // 1小时2分钟 / 2分钟5秒

    // Timestamps (seconds since the epoch) in local time. The
    // setTimestampToString family gives "0" for a timestamp of 0 or below.
    static std::string setTimestampToString(int64_t ts);   // 1/5 09:03
    static std::string setTimestampToString2(int64_t ts);  // 1/5 09:03:07
    static std::string setTimestampToString3(int64_t ts);  // 09:03:07
    static std::string setTimestampToString4(int64_t ts);  // 1月5日09:03
    static std::string setTimestampToString5(int64_t ts);  // 09:03
    static std::string getTimeStampDate(int64_t ts);       // 1-5 9:3

    // Date fields of `now` (the device's wall clock, passed in so that tests
    // drive it): year, month, day, hour, minute, second, zero-filled.
    static std::string getCurDateStr(int64_t now);  // 20260105090307
    static std::array<std::string, 6> getDateFromCurrentTime(int64_t now);
    static std::string getDateStrFromCurTime(int64_t now);  // 2026-01-05 09:03:07
    // A timestamp given as a number or as a numeric text; anything else reads as 0.
    static std::array<std::string, 6> getDateFromTime(const engine::Value& ts);

    static std::string getOfflineTime(double s);  // 刚刚, 5分钟前, 2小时前, 3天前, 很久
    static double getTimeCost(double s);          // started minutes
    // ceil(t / (1 + rate / 100)), exact for whole seconds and percents.
    static double getTimeBySpeedRate(double t, double rate);
};

}  // namespace framework
