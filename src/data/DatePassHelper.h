#pragma once
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// A stored date text that does not match its pattern exactly.
class DateParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A date and time as the device's local calendar shows it (month and day from 1, 24-hour clock).
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// Date texts in the preference store (daily resets, chest, market and energy timers) and the
// once-a-second countdown. "Now" is always the device clock, so tests and replays can move it.
// Texts are written and read with "/" and ":" whatever the device's regional settings, because a
// save must read back the same after the player changes them.
class DatePassHelper : public zb::Component {
public:
    // The enumerator names are historical and do not match the patterns; the patterns are what is
    // stored, and stored texts must keep reading back.
    enum class DateFormat {
        ddMMyyyy = 0,        // "MM/dd/yyyy"
        ddMMyyyyhhmmss = 1,  // "MM/dd/yyyy HH:mm:ss"
        hhmmss = 2,          // "HH:mm:ss"
    };

    using UpdateCallback = std::function<void(int)>;
    using Callback = std::function<void()>;

    // The last helper created; empty once it is destroyed.
    static inline zb::Ref<DatePassHelper> ins;

    void awake() override;

    static std::string getNowString(DateFormat format);
    static std::string getDateStringFromPref(const std::string& code);
    static void saveNowToPref(const std::string& code, DateFormat format);
    // Stores the moment adjustSec seconds ago, as if the timer had started that long before.
    static void saveNowToPref(const std::string& code, DateFormat format, int adjustSec);
    static bool comparePrefWithNow(const std::string& code, DateFormat format);

    // Runs onTrue when the stored text differs from now's (once per calendar day with "MM/dd/yyyy",
    // and again whenever the device date moves, in either direction), else onFalse. Either may be
    // empty. With overWriteDate the text is then stored, so the same day does not fire twice.
    static void processIfNewDay(const std::string& code, DateFormat format, const Callback& onTrue,
                                const Callback& onFalse, bool overWriteDate);

    // The stored text parsed exactly with the pattern; throws DateParseError when it does not match
    // (a missing key too). A time-only text is taken on today's date.
    static LocalDateTime getDateTimeFromPref(const std::string& code, DateFormat format);

    // Elapsed time since the stored moment, truncated toward zero; a moment ahead of now gives a
    // negative value. A malformed text throws DateParseError, as getDateTimeFromPref does.
    // Days count calendar days in local time ("MM/dd/yyyy"; tomorrow is -1), so a day shortened or
    // lengthened by a daylight-saving change still counts as one. A missing key stores today, 0.
    static int getDayPassed(const std::string& code);
    // Hours, minutes and seconds count real elapsed time ("MM/dd/yyyy HH:mm:ss"), so a
    // daylight-saving change neither gives nor takes an hour off a timer. A missing key stores now
    // and gives 0, except for seconds: -1 and nothing stored, so callers can tell "never started".
    static int getHourPassed(const std::string& code);
    static int getMinutePassed(const std::string& code);
    static int getSecPassed(const std::string& code);

    // Counts from start down to end, one step per second of scaled game time (so it halts while the
    // game is paused), calling onUpdate with each new value and onFinish at end. start == end
    // finishes at once with no update. start must not be below end. Runs on a helper in the loaded
    // scenes, or on a new object "DatePassHelper" when there is none.
    static zb::RoutineHandle startCountDownSec(int start, int end, UpdateCallback onUpdate,
                                               Callback onFinish);
    zb::RoutineHandle callCountDownSec(int start, int end, UpdateCallback onUpdate, Callback onFinish);
    zb::Routine countDownSec(int start, int end, UpdateCallback onUpdate, Callback onFinish);

    // "mm:ss" below an hour, else "hh:mm:ss" (hours grow past two digits: 100:00:00).
    static std::string splitSecondToString(int value);
};
