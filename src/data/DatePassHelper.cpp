#include "data/DatePassHelper.h"

#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"

namespace {

using DateFormat = DatePassHelper::DateFormat;

const char* patternOf(DateFormat format) {
    switch (format) {
        case DateFormat::ddMMyyyy:
            return "MM/dd/yyyy";
        case DateFormat::ddMMyyyyhhmmss:
            return "MM/dd/yyyy HH:mm:ss";
        case DateFormat::hhmmss:
            return "HH:mm:ss";
    }
    return "?";
}

bool hasDate(DateFormat format) {
    return format != DateFormat::hhmmss;
}
bool hasTime(DateFormat format) {
    return format != DateFormat::ddMMyyyy;
}

// Digits are appended by hand rather than through strftime or streams: those follow the C and C++
// locales, and the stored texts must not.
void appendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (value >= 0 && static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

std::string formatMoment(const std::tm& tm, DateFormat format) {
    std::string out;
    if (hasDate(format)) {
        appendPadded(out, tm.tm_mon + 1, 2);
        out += '/';
        appendPadded(out, tm.tm_mday, 2);
        out += '/';
        appendPadded(out, tm.tm_year + 1900, 4);
    }
    if (hasDate(format) && hasTime(format)) out += ' ';
    if (hasTime(format)) {
        appendPadded(out, tm.tm_hour, 2);
        out += ':';
        appendPadded(out, tm.tm_min, 2);
        out += ':';
        appendPadded(out, tm.tm_sec, 2);
    }
    return out;
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `width` ASCII digits at pos (no sign, no space; isdigit would follow the locale).
std::optional<int> readDigits(const std::string& text, std::size_t& pos, int width) {
    int value = 0;
    for (int i = 0; i < width; ++i, ++pos) {
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return std::nullopt;
        value = value * 10 + (text[pos] - '0');
    }
    return value;
}

bool readLiteral(const std::string& text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

[[noreturn]] void failParse(const std::string& text, DateFormat format, const std::string& why) {
    throw DateParseError("date text \"" + text + "\" does not match \"" + patternOf(format) + "\": " + why);
}

// Parses exactly the pattern: two-digit fields, a four-digit year, the separators, nothing more.
LocalDateTime parseText(const std::string& text, DateFormat format) {
    LocalDateTime dt;
    std::size_t pos = 0;
    auto field = [&](int width, const char* name) {
        auto v = readDigits(text, pos, width);
        if (!v) failParse(text, format, "expected " + std::to_string(width) + " digits for the " + name);
        return *v;
    };
    auto literal = [&](char c) {
        if (!readLiteral(text, pos, c)) failParse(text, format, std::string("expected '") + c + "'");
    };
    if (hasDate(format)) {
        dt.month = field(2, "month");
        literal('/');
        dt.day = field(2, "day");
        literal('/');
        dt.year = field(4, "year");
        if (dt.year < 1 || dt.month < 1 || dt.month > 12) failParse(text, format, "no such month");
        if (dt.day < 1 || dt.day > daysInMonth(dt.year, dt.month)) failParse(text, format, "no such day");
    } else {
        // A time alone is taken on today's date, as the device shows it now.
        const std::tm today = zb::DeviceClock::toLocal(zb::DeviceClock::get().now());
        dt.year = today.tm_year + 1900;
        dt.month = today.tm_mon + 1;
        dt.day = today.tm_mday;
    }
    if (hasDate(format) && hasTime(format)) literal(' ');
    if (hasTime(format)) {
        dt.hour = field(2, "hour");
        literal(':');
        dt.minute = field(2, "minute");
        literal(':');
        dt.second = field(2, "second");
        if (dt.hour > 23 || dt.minute > 59 || dt.second > 59) failParse(text, format, "no such time of day");
    }
    if (pos != text.size()) failParse(text, format, "unexpected text after the date");
    return dt;
}

// The moment a local date and time names. In the hour repeated when clocks go back the text is
// ambiguous; the C library picks one of the two, which is as good as the text allows.
std::time_t toMoment(const LocalDateTime& dt, const std::string& code) {
    std::tm tm{};
    tm.tm_year = dt.year - 1900;
    tm.tm_mon = dt.month - 1;
    tm.tm_mday = dt.day;
    tm.tm_hour = dt.hour;
    tm.tm_min = dt.minute;
    tm.tm_sec = dt.second;
    auto t = zb::DeviceClock::fromLocal(tm);
    if (!t) throw DateParseError("date stored under \"" + code + "\" names no moment in the local time zone");
    return *t;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian), for calendar-day differences that
// do not depend on how long each day was.
long long daysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153LL * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::time_t now() {
    return zb::DeviceClock::get().now();
}

LocalDateTime readStored(const std::string& code, DateFormat format) {
    return parseText(zb::PrefStore::get().getString(code), format);
}

// Seconds from the stored moment to now; nullopt when the key is missing or empty, in which case
// the caller's rule for a first reading applies.
std::optional<long long> secondsSinceStored(const std::string& code) {
    if (DatePassHelper::getDateStringFromPref(code).empty()) return std::nullopt;
    const std::time_t stored = toMoment(readStored(code, DateFormat::ddMMyyyyhhmmss), code);
    return static_cast<long long>(now() - stored);
}

int passedIn(const std::string& code, long long unitSeconds) {
    auto secs = secondsSinceStored(code);
    if (!secs) {
        DatePassHelper::saveNowToPref(code, DateFormat::ddMMyyyyhhmmss);
        return 0;
    }
    return static_cast<int>(*secs / unitSeconds);  // integer division truncates toward zero
}

}  // namespace

void DatePassHelper::awake() {
    ins = ref<DatePassHelper>();
}

std::string DatePassHelper::getNowString(DateFormat format) {
    return formatMoment(zb::DeviceClock::toLocal(now()), format);
}

std::string DatePassHelper::getDateStringFromPref(const std::string& code) {
    return zb::PrefStore::get().getString(code);
}

void DatePassHelper::saveNowToPref(const std::string& code, DateFormat format) {
    zb::PrefStore::get().setString(code, getNowString(format));
}

void DatePassHelper::saveNowToPref(const std::string& code, DateFormat format, int adjustSec) {
    const std::time_t then = now() - static_cast<std::time_t>(adjustSec);
    zb::PrefStore::get().setString(code, formatMoment(zb::DeviceClock::toLocal(then), format));
}

bool DatePassHelper::comparePrefWithNow(const std::string& code, DateFormat format) {
    return getDateStringFromPref(code) == getNowString(format);
}

void DatePassHelper::processIfNewDay(const std::string& code, DateFormat format, const Callback& onTrue,
                                     const Callback& onFalse, bool overWriteDate) {
    // Now is read once: the text stored is the one compared, even if onTrue runs past midnight,
    // so a day that was handled is never handled again.
    const std::string nowText = getNowString(format);
    const std::string stored = getDateStringFromPref(code);
    if (stored.empty() || stored != nowText) {
        if (onTrue) onTrue();
        if (overWriteDate) zb::PrefStore::get().setString(code, nowText);
    } else if (onFalse) {
        onFalse();
    }
}

LocalDateTime DatePassHelper::getDateTimeFromPref(const std::string& code, DateFormat format) {
    return readStored(code, format);
}

int DatePassHelper::getDayPassed(const std::string& code) {
    if (getDateStringFromPref(code).empty()) {
        saveNowToPref(code, DateFormat::ddMMyyyy);
        return 0;
    }
    const LocalDateTime stored = readStored(code, DateFormat::ddMMyyyy);
    const std::tm today = zb::DeviceClock::toLocal(now());
    // For a past date this equals the whole days elapsed since its midnight on the wall clock.
    return static_cast<int>(daysFromCivil(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday) -
                            daysFromCivil(stored.year, stored.month, stored.day));
}

int DatePassHelper::getHourPassed(const std::string& code) {
    return passedIn(code, 3600);
}

int DatePassHelper::getMinutePassed(const std::string& code) {
    return passedIn(code, 60);
}

int DatePassHelper::getSecPassed(const std::string& code) {
    auto secs = secondsSinceStored(code);
    return secs ? static_cast<int>(*secs) : -1;
}

zb::RoutineHandle DatePassHelper::startCountDownSec(int start, int end, UpdateCallback onUpdate,
                                                    Callback onFinish) {
    auto* helper = zb::Engine::current().scenes().findObjectOfType<DatePassHelper>();
    if (!helper) {
        auto obj = zb::GameObject::create("DatePassHelper");
        helper = &obj->addComponent<DatePassHelper>();
    }
    return helper->callCountDownSec(start, end, std::move(onUpdate), std::move(onFinish));
}

zb::RoutineHandle DatePassHelper::callCountDownSec(int start, int end, UpdateCallback onUpdate,
                                                   Callback onFinish) {
    return startRoutine(countDownSec(start, end, std::move(onUpdate), std::move(onFinish)));
}

// Parameters are taken by value: they live in the routine's frame for as long as it runs.
zb::Routine DatePassHelper::countDownSec(int start, int end, UpdateCallback onUpdate, Callback onFinish) {
    int current = start;
    while (current != end) {
        co_await zb::Wait(1.0f);
        --current;
        if (onUpdate) onUpdate(current);
    }
    if (onFinish) onFinish();
}

std::string DatePassHelper::splitSecondToString(int value) {
    const int h = value / 3600;
    const int r = value % 3600;
    const int m = r / 60;
    const int s = r % 60;
    const std::string minutes = (r < 600 ? "0" : "") + std::to_string(m);
    const std::string seconds = (s < 10 ? "0" : "") + std::to_string(s);
    if (value < 3600) return minutes + ":" + seconds;
    const std::string hours = (value < 36000 ? "0" : "") + std::to_string(h);
    return hours + ":" + minutes + ":" + seconds;
}
