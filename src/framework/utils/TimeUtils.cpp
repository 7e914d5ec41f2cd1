#include "framework/utils/TimeUtils.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>

#include "framework/utils/PlainText.h"

namespace framework {

namespace {

double floorMod(double a, double b) { return a - std::floor(a / b) * b; }

struct Split {
    double days;
    double hours;     // not split into days
    double dayHours;  // 0 to 23 once days are split off
    double minutes;
    double seconds;
};

Split split(double t) {
    return {std::floor(t / 86400), std::floor(t / 3600), std::floor(floorMod(t, 86400) / 3600),
            std::floor(floorMod(t, 3600) / 60), floorMod(t, 60)};
}

std::string twoDigits(double v) { return v < 10 ? "0" + plainNumberText(v) : plainNumberText(v); }

std::string num(double v) { return plainNumberText(v); }

std::tm localTime(int64_t ts) {
    std::time_t t = static_cast<std::time_t>(ts);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string printed(const char* fmt, int a, int b, int c = 0, int d = 0, int e = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d, e);
    return buf;
}

std::array<std::string, 6> dateFields(int64_t ts) {
    std::tm tm = localTime(ts);
    char buf[16];
    std::array<std::string, 6> out;
    std::snprintf(buf, sizeof buf, "%04d", tm.tm_year + 1900);
    out[0] = buf;
    const int rest[5] = {tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    for (int i = 0; i < 5; ++i) {
        std::snprintf(buf, sizeof buf, "%02d", rest[i]);
        out[static_cast<std::size_t>(i + 1)] = buf;
    }
    return out;
}

}  // namespace

std::string TimeUtils::getStandardFormatTimeString(double t) {
    Split s = split(t);
    return twoDigits(s.hours) + ":" + twoDigits(s.minutes) + ":" + twoDigits(s.seconds);
}

std::string TimeUtils::getStandardFormatTimeString4(double t) {
    return twoDigits(std::floor(t / 60)) + ":" + twoDigits(floorMod(t, 60));
}

std::array<std::string, 3> TimeUtils::getStandardFormatTimeString5(double t) {
    Split s = split(t);
    return {twoDigits(s.hours), twoDigits(s.minutes), twoDigits(s.seconds)};
}

std::array<double, 4> TimeUtils::getStandardFormatTimeString3(double t) {
    Split s = split(t);
    return {s.days, s.dayHours, s.minutes, s.seconds};
}

std::string TimeUtils::getStandardFormatTimeString6(double t, bool shortForm) {
    Split s = split(t);
    if (!shortForm) return num(s.hours) + "h" + num(s.minutes) + "m" + num(s.seconds) + "s";
    if (s.hours <= 0) return num(s.minutes) + "m" + num(s.seconds) + "s";
    return num(s.hours) + "h" + num(s.minutes) + "m";
}

std::string TimeUtils::getStandardFormatTimeString8(double t) {
    Split s = split(t);
    if (s.days > 0) return num(s.days) + "d" + num(s.dayHours) + "h";
    if (s.hours > 0) return num(s.hours) + "h" + num(s.minutes) + "m";
    return num(s.minutes) + "m" + num(s.seconds) + "s";
}

std::string TimeUtils::getStandardFormatTimeString2(double t) {
    Split s = split(t);
    std::string out;
    if (s.days > 0) out += num(s.days) + "天";
    if (s.dayHours > 0) out += num(s.dayHours) + "小时";
    return out + num(s.minutes) + "分钟";
}

std::string TimeUtils::getStandardFormatTimeString7(double t) {
    Split s = split(t);
    if (s.hours > 0) return num(s.hours) + "小时" + num(s.minutes) + "分钟";
    return num(s.minutes) + "分钟" + num(s.seconds) + "秒";
}

std::string TimeUtils::setTimestampToString(int64_t ts) {
    if (ts <= 0) return "0";
    std::tm tm = localTime(ts);
    return printed("%d/%d %02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
}

std::string TimeUtils::setTimestampToString2(int64_t ts) {
    if (ts <= 0) return "0";
    std::tm tm = localTime(ts);
    return printed("%d/%d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                   tm.tm_sec);
}

std::string TimeUtils::setTimestampToString3(int64_t ts) {
    if (ts <= 0) return "0";
    std::tm tm = localTime(ts);
    return printed("%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string TimeUtils::setTimestampToString4(int64_t ts) {
    if (ts <= 0) return "0";
    std::tm tm = localTime(ts);
    return printed("%d月%d日%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
}

std::string TimeUtils::setTimestampToString5(int64_t ts) {
    if (ts <= 0) return "0";
    std::tm tm = localTime(ts);
    return printed("%02d:%02d", tm.tm_hour, tm.tm_min);
}

std::string TimeUtils::getTimeStampDate(int64_t ts) {
    std::tm tm = localTime(ts);
    return printed("%d-%d %d:%d", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
}

std::string TimeUtils::getCurDateStr(int64_t now) {
    std::string out;
    for (const auto& f : dateFields(now)) out += f;
    return out;
}

std::array<std::string, 6> TimeUtils::getDateFromCurrentTime(int64_t now) {
    return dateFields(now);
}

std::string TimeUtils::getDateStrFromCurTime(int64_t now) {
    auto f = dateFields(now);
    return f[0] + "-" + f[1] + "-" + f[2] + " " + f[3] + ":" + f[4] + ":" + f[5];
}

std::array<std::string, 6> TimeUtils::getDateFromTime(const engine::Value& ts) {
    return dateFields(static_cast<int64_t>(readNumber(ts).value_or(0)));
}

std::string TimeUtils::getOfflineTime(double s) {
    if (s < 60) return "刚刚";
    if (s < 3600) return num(std::floor(s / 60)) + "分钟前";
    if (s < 86400) return num(std::floor(s / 3600)) + "小时前";
    double d = std::floor(s / 86400);
    if (d > 30) return "很久";
    return num(d) + "天前";
}

double TimeUtils::getTimeCost(double s) { return std::ceil(s / 60); }

double TimeUtils::getTimeBySpeedRate(double t, double rate) {
    // Whole seconds at a whole percent divide exactly: the floating division
    // rounds some exact quotients up by a second (2723 s at 40 % is 1945 s).
    constexpr double WHOLE_LIMIT = 1e12;
    if (t == std::floor(t) && rate == std::floor(rate) && std::fabs(t) < WHOLE_LIMIT &&
        std::fabs(rate) < WHOLE_LIMIT) {
        const int64_t divisor = 100 + static_cast<int64_t>(rate);
        if (rate == 0 || divisor <= 0) return t;
        const int64_t scaled = static_cast<int64_t>(t) * 100;
        int64_t quotient = scaled / divisor;
        if (scaled % divisor > 0) ++quotient;
        return static_cast<double>(quotient);
    }
    return std::ceil(t / (1 + rate / 100));
}

}  // namespace framework
