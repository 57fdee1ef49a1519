/*
 * Checks the date helper, which keeps moments as text in the store, tells how much time has passed
 * since then, fires once per new day and runs countdowns. The tests pin the device clock, store a
 * text and compare results exactly, in a fixed time zone so that the machine's own setting plays
 * no part. Calendar days and elapsed seconds are tested apart, because clock changes make them
 * disagree. The countdown tests run frames instead and record the frame in which each callback
 * came.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/DatePassHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

using Fmt = DatePassHelper::DateFormat;

// Sets the process time zone for a scope and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // Copied into a string, because the pointer from getenv may no longer be good after the
        // setenv below.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; without it, conversions could go on using the old
        // zone.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // TZ was not set before, which is not the same as being set to an empty text, so it is
            // removed.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would put the old zone back a second time, possibly in the middle of another scope.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set at all.
    std::optional<std::string> previous_;
};

// US Eastern rules written out, so the case needs no zone database: clocks go forward on
// 2024-03-10 at 02:00 and back on 2024-11-03 at 02:00.
constexpr const char* kEastern = "EST5EDT,M3.2.0,M11.1.0";

class DatePassHelperTest : public zbtest::EngineTest {
protected:
    // The moment a local wall-clock reading names in the current time zone.
    static std::time_t local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        std::tm tm{};
        // std::tm counts years from 1900 and months from 0, so March 2024 is year 124 and month 2.
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        auto t = zb::DeviceClock::fromLocal(tm);
        EXPECT_TRUE(t.has_value());
        // A failed EXPECT does not end the function, so it still needs a value to return.
        return t.value_or(0);
    }
    void pinLocal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        engine->clock().pin(local(y, mo, d, h, mi, s));
    }
    std::string stored(const std::string& key) { return prefs().getString(key); }

    // As a member it is set up before SetUp() runs and undone after TearDown(). A test that sets
    // another zone inside its body gets UTC0 back at the end of that scope.
    ScopedTimeZone utc_{"UTC0"};  // the suite may run outside ctest, which sets TZ itself
};

TEST_F(DatePassHelperTest, NowTextsUseThePatterns) {
    struct Case {
        std::time_t moment;
        Fmt format;
        const char* text;
    };
    // The month comes first in the texts, although the names of the formats start with dd: 5 March
    // 2024 is "03/05/2024".
    const Case cases[] = {
        {local(2024, 3, 5, 7, 8, 9), Fmt::ddMMyyyy, "03/05/2024"},
        {local(2024, 3, 5, 7, 8, 9), Fmt::ddMMyyyyhhmmss, "03/05/2024 07:08:09"},
        {local(2024, 3, 5, 7, 8, 9), Fmt::hhmmss, "07:08:09"},
        {local(2024, 12, 31, 23, 59, 59), Fmt::ddMMyyyyhhmmss, "12/31/2024 23:59:59"},
        {local(2025, 1, 1, 0, 0, 0), Fmt::ddMMyyyyhhmmss, "01/01/2025 00:00:00"},
        {local(2024, 11, 22, 13, 0, 0), Fmt::hhmmss, "13:00:00"},  // 24-hour clock
    };
    for (const auto& c : cases) {
        engine->clock().pin(c.moment);
        EXPECT_EQ(DatePassHelper::getNowString(c.format), c.text);
    }
}

TEST_F(DatePassHelperTest, TextsIgnoreTheRegionalSettings) {
    // Any installed locale with other date separators or digits will do; the texts must not change.
    const char* candidates[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8", "C.UTF-8"};
    // Passing nullptr asks for the current locale without changing it. The answer is copied
    // because later setlocale calls may overwrite it.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : candidates) {
        // Stops at the first locale that is installed. If none is, the current one stays and the
        // checks still hold.
        if (std::setlocale(LC_ALL, name)) break;
    }
    pinLocal(2024, 7, 4, 18, 5, 6);
    const std::string date = DatePassHelper::getNowString(Fmt::ddMMyyyy);
    const std::string full = DatePassHelper::getNowString(Fmt::ddMMyyyyhhmmss);
    DatePassHelper::saveNowToPref("K", Fmt::ddMMyyyyhhmmss);
    const LocalDateTime back = DatePassHelper::getDateTimeFromPref("K", Fmt::ddMMyyyyhhmmss);
    // Put back before the checks, so that none of them runs under the other locale.
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(date, "07/04/2024");
    EXPECT_EQ(full, "07/04/2024 18:05:06");
    EXPECT_EQ(stored("K"), "07/04/2024 18:05:06");
    EXPECT_EQ(back, (LocalDateTime{2024, 7, 4, 18, 5, 6}));
}

TEST_F(DatePassHelperTest, ParsesStoredTextsExactly) {
    // Pinned because a text with a time alone takes its date from today, here 15 June 2024.
    pinLocal(2024, 6, 15, 12, 0, 0);
    struct Good {
        const char* text;
        Fmt format;
        LocalDateTime value;
    };
    const Good good[] = {
        {"02/29/2024", Fmt::ddMMyyyy, {2024, 2, 29, 0, 0, 0}},
        {"12/31/1999 23:59:59", Fmt::ddMMyyyyhhmmss, {1999, 12, 31, 23, 59, 59}},
        {"01/01/2024 00:00:00", Fmt::ddMMyyyyhhmmss, {2024, 1, 1, 0, 0, 0}},
        {"07:08:09", Fmt::hhmmss, {2024, 6, 15, 7, 8, 9}},  // a time alone is taken today
    };
    for (const auto& g : good) {
        prefs().setString("K", g.text);
        EXPECT_EQ(DatePassHelper::getDateTimeFromPref("K", g.format), g.value) << g.text;
    }

    struct Bad {
        const char* text;
        Fmt format;
    };
    // Wrong digit counts, signs, blanks, separators, ranges and leftovers at the end. Loose
    // readers such as sscanf would take "+3" or a leading blank. 29 February is refused for 2023
    // but accepted for 2024 above, so the length of the month has to follow the year.
    const Bad bad[] = {
        {"", Fmt::ddMMyyyy},
        {"3/05/2024", Fmt::ddMMyyyy},
        {"03/5/2024", Fmt::ddMMyyyy},
        {"03/05/24", Fmt::ddMMyyyy},
        {"03/05/02024", Fmt::ddMMyyyy},
        {"+3/05/2024", Fmt::ddMMyyyy},
        {" 03/05/2024", Fmt::ddMMyyyy},
        {"03/05/2024 ", Fmt::ddMMyyyy},
        {"03-05-2024", Fmt::ddMMyyyy},
        {"03.05.2024", Fmt::ddMMyyyy},
        {"13/01/2024", Fmt::ddMMyyyy},
        {"00/10/2024", Fmt::ddMMyyyy},
        {"01/00/2024", Fmt::ddMMyyyy},
        {"02/30/2024", Fmt::ddMMyyyy},
        {"02/29/2023", Fmt::ddMMyyyy},
        {"04/31/2024", Fmt::ddMMyyyy},
        {"03/05/2024 07:08:09", Fmt::ddMMyyyy},
        {"03/05/2024", Fmt::ddMMyyyyhhmmss},
        {"03/05/2024T07:08:09", Fmt::ddMMyyyyhhmmss},
        {"03/05/2024  07:08:09", Fmt::ddMMyyyyhhmmss},
        {"03/05/2024 7:08:09", Fmt::ddMMyyyyhhmmss},
        {"03/05/2024 07:08:09 PM", Fmt::ddMMyyyyhhmmss},
        {"24:00:00", Fmt::hhmmss},
        {"07:60:00", Fmt::hhmmss},
        {"07:08:60", Fmt::hhmmss},
        {"07:08", Fmt::hhmmss},
        {"07:08:09", Fmt::ddMMyyyyhhmmss},
    };
    for (const auto& b : bad) {
        prefs().setString("K", b.text);
        EXPECT_THROW(DatePassHelper::getDateTimeFromPref("K", b.format), DateParseError)
            << '"' << b.text << '"';
    }
}

TEST_F(DatePassHelperTest, ParseErrorNamesTheTextAndThePattern) {
    prefs().setString("K", "31/12/2024");
    // Caught by hand rather than with EXPECT_THROW, because the message is looked at too.
    try {
        DatePassHelper::getDateTimeFromPref("K", Fmt::ddMMyyyy);
        FAIL() << "a day-first text parsed as month-first";
    } catch (const DateParseError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("31/12/2024"), std::string::npos) << what;
        EXPECT_NE(what.find("MM/dd/yyyy"), std::string::npos) << what;
    }
}

TEST_F(DatePassHelperTest, NewDayFiresOncePerCalendarDayAndWhenTheDateMovesBack) {
    // Gathers one letter per run: T when the new-day callback ran, F when the other one did.
    std::string calls;
    auto run = [&] {
        // The last argument asks for today's date to be stored, which is why a second run on the
        // same day gives F.
        DatePassHelper::processIfNewDay(
            "DAILY", Fmt::ddMMyyyy, [&] { calls += 'T'; }, [&] { calls += 'F'; }, true);
    };
    pinLocal(2024, 3, 5, 10, 0, 0);
    run();  // nothing stored yet
    EXPECT_EQ(stored("DAILY"), "03/05/2024");
    run();
    engine->clock().advance(13 * 3600);  // 23:00, same day
    run();
    engine->clock().advance(2 * 3600);  // 01:00 the next day
    run();
    EXPECT_EQ(stored("DAILY"), "03/06/2024");
    pinLocal(2024, 3, 4, 12, 0, 0);  // the player set the device date back
    run();
    run();
    EXPECT_EQ(stored("DAILY"), "03/04/2024");
    // Nothing stored gives T; the same day at 10:00 and at 23:00 gives F twice; the next day at
    // 01:00 gives T; the date set back gives T once and then F, because the earlier date was
    // stored by then.
    EXPECT_EQ(calls, "TFFTTF");
}

TEST_F(DatePassHelperTest, NewDayWithoutOverwriteKeepsFiring) {
    pinLocal(2024, 3, 5, 10, 0, 0);
    int fired = 0;
    // With false as the last argument nothing is stored, so today stays new and the callback runs
    // on all three calls.
    for (int i = 0; i < 3; ++i) {
        DatePassHelper::processIfNewDay(
            "DAILY", Fmt::ddMMyyyy, [&] { ++fired; }, nullptr, false);
    }
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(prefs().hasKey("DAILY"));

    // Once something stores today, it stops; callbacks may be left out.
    DatePassHelper::saveNowToPref("DAILY", Fmt::ddMMyyyy);
    // The stored date is now today, so the new-day callback does not run, and the one for the same
    // day is null.
    DatePassHelper::processIfNewDay(
        "DAILY", Fmt::ddMMyyyy, [&] { ++fired; }, nullptr, false);
    DatePassHelper::processIfNewDay("DAILY", Fmt::ddMMyyyy, nullptr, nullptr, true);
    EXPECT_EQ(fired, 3);
}

TEST_F(DatePassHelperTest, SaveWithAdjustmentAndCompare) {
    pinLocal(2024, 3, 5, 0, 1, 0);
    // The third argument is a number of seconds to go back: 90 seconds before 00:01:00 is 23:59:30
    // on the day before, so the date changes too.
    DatePassHelper::saveNowToPref("K", Fmt::ddMMyyyyhhmmss, 90);
    EXPECT_EQ(stored("K"), "03/04/2024 23:59:30");
    EXPECT_EQ(DatePassHelper::getSecPassed("K"), 90);
    EXPECT_FALSE(DatePassHelper::comparePrefWithNow("K", Fmt::ddMMyyyyhhmmss));

    DatePassHelper::saveNowToPref("K", Fmt::ddMMyyyyhhmmss);
    EXPECT_EQ(DatePassHelper::getDateStringFromPref("K"), "03/05/2024 00:01:00");
    EXPECT_TRUE(DatePassHelper::comparePrefWithNow("K", Fmt::ddMMyyyyhhmmss));
    // With this format the comparison goes down to the second, so a single one is enough to make
    // the texts differ.
    engine->clock().advance(1);
    EXPECT_FALSE(DatePassHelper::comparePrefWithNow("K", Fmt::ddMMyyyyhhmmss));
    EXPECT_EQ(DatePassHelper::getDateStringFromPref("MISSING"), "");
}

TEST_F(DatePassHelperTest, ReadersOnAMissingOrEmptyKey) {
    pinLocal(2024, 3, 5, 10, 20, 30);
    struct Case {
        const char* name;
        // The four readers share one signature, so a table of function pointers can run them
        // through the same steps.
        int (*reader)(const std::string&);
        int result;
        const char* storedAfter;  // nullptr: the key stays missing
    };
    // The seconds reader answers -1 and leaves the key alone. The other three answer 0 and store
    // the present moment, so counting starts with that first reading; the days reader stores a
    // date without a time.
    const Case cases[] = {
        {"seconds", &DatePassHelper::getSecPassed, -1, nullptr},
        {"minutes", &DatePassHelper::getMinutePassed, 0, "03/05/2024 10:20:30"},
        {"hours", &DatePassHelper::getHourPassed, 0, "03/05/2024 10:20:30"},
        {"days", &DatePassHelper::getDayPassed, 0, "03/05/2024"},
    };
    for (const auto& c : cases) {
        // The reader before this one may have stored a moment under the same key.
        prefs().deleteKey("K");
        EXPECT_EQ(c.reader("K"), c.result) << c.name;
        if (c.storedAfter) {
            EXPECT_EQ(stored("K"), c.storedAfter) << c.name;
        } else {
            EXPECT_FALSE(prefs().hasKey("K")) << c.name;
        }
        // An empty text counts as missing.
        prefs().setString("K", "");
        EXPECT_EQ(c.reader("K"), c.result) << c.name << " on an empty text";
        EXPECT_EQ(stored("K"), c.storedAfter ? c.storedAfter : "") << c.name << " on an empty text";
    }
}

TEST_F(DatePassHelperTest, ElapsedTimeTruncatesTowardZero) {
    struct Case {
        long long move;  // device clock moved by this many seconds after storing
        int secs, mins, hours;
    };
    // 90061 seconds are 25 hours and 61 seconds, which makes 1501 whole minutes and 25 whole
    // hours. On the negative side -3661 gives -61 and -1; rounding down would give -62 and -2.
    const Case cases[] = {
        {0, 0, 0, 0},
        {59, 59, 0, 0},
        {3599, 3599, 59, 0},
        {3600, 3600, 60, 1},
        {90061, 90061, 1501, 25},
        {-1, -1, 0, 0},  // a moment just ahead of now
        {-3661, -3661, -61, -1},
    };
    for (const auto& c : cases) {
        pinLocal(2024, 3, 5, 10, 0, 0);
        DatePassHelper::saveNowToPref("K", Fmt::ddMMyyyyhhmmss);
        // A negative move sets the clock back, which puts the stored moment in the future.
        engine->clock().advance(c.move);
        EXPECT_EQ(DatePassHelper::getSecPassed("K"), c.secs) << "moved " << c.move;
        EXPECT_EQ(DatePassHelper::getMinutePassed("K"), c.mins) << "moved " << c.move;
        EXPECT_EQ(DatePassHelper::getHourPassed("K"), c.hours) << "moved " << c.move;
    }
}

TEST_F(DatePassHelperTest, DaysPassedCountsCalendarDays) {
    struct Case {
        const char* storedDate;
        std::time_t now;
        int days;
    };
    // The days depend on the dates alone: one second past midnight counts as a day, while 23:59:59
    // on the same date is still 0. From 28 February to 1 March 2024 it is 2, because of the 29th.
    const Case cases[] = {
        {"03/05/2024", local(2024, 3, 5, 23, 59, 59), 0},
        {"03/05/2024", local(2024, 3, 6, 0, 0, 0), 1},
        {"03/05/2024", local(2024, 3, 7, 23, 0, 0), 2},
        {"02/28/2024", local(2024, 3, 1, 12, 0, 0), 2},  // leap day between
        {"12/31/2023", local(2024, 1, 1, 0, 0, 1), 1},
        {"03/05/2024", local(2024, 3, 4, 23, 59, 59), -1},  // tomorrow is ahead by a day
        {"03/05/2024", local(2024, 3, 1, 8, 0, 0), -4},
    };
    for (const auto& c : cases) {
        prefs().setString("K", c.storedDate);
        engine->clock().pin(c.now);
        EXPECT_EQ(DatePassHelper::getDayPassed("K"), c.days) << c.storedDate;
        EXPECT_EQ(stored("K"), c.storedDate) << "a reading never rewrites the date";
    }
}

TEST_F(DatePassHelperTest, DaylightSavingChangesNeitherGiveNorTakeTime) {
    // Replaces the fixture's UTC0 until the end of this test.
    ScopedTimeZone eastern(kEastern);
    // The day clocks go forward has 23 hours; half an hour into the next one is still a new day.
    prefs().setString("D", "03/10/2024");
    // From midnight on the 10th this is 23 and a half real hours, so dividing seconds by 86400
    // would give 0 days.
    pinLocal(2024, 3, 11, 0, 30, 0);
    EXPECT_EQ(DatePassHelper::getDayPassed("D"), 1);
    // The day they go back has 25 hours; late the next evening is one day on, not two.
    prefs().setString("D", "11/03/2024");
    // From midnight on the 3rd this is 48 and a half real hours, which the same division would
    // turn into 2 days.
    pinLocal(2024, 11, 4, 23, 30, 0);
    EXPECT_EQ(DatePassHelper::getDayPassed("D"), 1);

    // From 01:30 to 03:30 across the spring change is one real hour: a timer gains nothing.
    prefs().setString("H", "03/10/2024 01:30:00");
    // Clocks jump from 02:00 to 03:00 that night, so the two hours between the readings are one
    // hour of real time.
    pinLocal(2024, 3, 10, 3, 30, 0);
    EXPECT_EQ(DatePassHelper::getHourPassed("H"), 1);
    EXPECT_EQ(DatePassHelper::getSecPassed("H"), 3600);
    // A stored start read back across the change still gives the seconds it was started with.
    DatePassHelper::saveNowToPref("H", Fmt::ddMMyyyyhhmmss, 7200);
    // Two real hours before 03:30 is 00:30, as one of the three hours between the readings never
    // took place. Taking 7200 seconds off the wall clock would store 01:30 and read back as 3600.
    EXPECT_EQ(stored("H"), "03/10/2024 00:30:00");
    EXPECT_EQ(DatePassHelper::getSecPassed("H"), 7200);
}

TEST_F(DatePassHelperTest, MalformedTextIsReportedAndKept) {
    pinLocal(2024, 3, 5, 10, 0, 0);
    int (*readers[])(const std::string&) = {&DatePassHelper::getSecPassed, &DatePassHelper::getMinutePassed,
                                            &DatePassHelper::getHourPassed, &DatePassHelper::getDayPassed};
    for (auto* reader : readers) {
        // A sound date in another order and with other separators; it has to raise an error rather
        // than count as missing, which would start the count afresh and lose the text.
        prefs().setString("K", "2024-03-05 10:00:00");
        EXPECT_THROW(reader("K"), DateParseError);
        EXPECT_EQ(stored("K"), "2024-03-05 10:00:00") << "the bad text must not be overwritten";
    }
    // Each reader reads only its own pattern.
    prefs().setString("K", "03/05/2024 10:00:00");
    EXPECT_THROW(DatePassHelper::getDayPassed("K"), DateParseError);
    prefs().setString("K", "03/05/2024");
    EXPECT_THROW(DatePassHelper::getSecPassed("K"), DateParseError);
}

TEST(DatePassHelperText, SplitSecondToString) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds on and are not folded into days, so 360000 seconds read
    // "100:00:00". Parts below ten get a leading zero.
    const Case cases[] = {
        {0, "00:00"},        {9, "00:09"},          {59, "00:59"},       {60, "01:00"},
        {599, "09:59"},      {600, "10:00"},        {3599, "59:59"},     {3600, "01:00:00"},
        {3661, "01:01:01"},  {4200, "01:10:00"},    {35999, "09:59:59"}, {36000, "10:00:00"},
        {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePassHelper::splitSecondToString(c.seconds), c.text) << c.seconds;
}

// Countdowns: callbacks record the frame they ran in.
class DatePassCountdownTest : public zbtest::EngineTest {
protected:
    // One update call: the frame it came in and the number it was given.
    struct Tick {
        std::int64_t frame;
        int value;
        // Lets whole lists of ticks be compared in one EXPECT_EQ.
        bool operator==(const Tick&) const = default;
        // GoogleTest finds this by its name and argument type, and prints it instead of raw bytes
        // when a comparison fails.
        friend void PrintTo(const Tick& t, std::ostream* os) {
            *os << "{frame " << t.frame << ": " << t.value << "}";
        }
    };
    DatePassHelper::UpdateCallback recordUpdate() {
        // Holds a pointer to the fixture, so the countdown must not outlive the test.
        return [this](int v) { ticks.push_back({zb::Time::frameCount(), v}); };
    }
    DatePassHelper::Callback recordFinish() {
        return [this] { finishedAt.push_back(zb::Time::frameCount()); };
    }
    DatePassHelper& makeHelper(const std::string& name) {
        return zb::GameObject::create(name)->addComponent<DatePassHelper>();
    }
    std::vector<Tick> ticks;
    std::vector<std::int64_t> finishedAt;
};

TEST_F(DatePassCountdownTest, StepsOncePerSecondOfScaledTime) {
    struct Case {
        float scale;
        std::int64_t framesPerStep;
    };
    // At full speed a second takes 60 frames; at half speed scaled time needs 120 frames for the
    // same second.
    for (const Case c : {Case{1.0f, 60}, Case{0.5f, 120}}) {
        ticks.clear();
        finishedAt.clear();
        auto& helper = makeHelper("Timer");
        zb::Time::setTimeScale(c.scale);
        // The frame count goes on from the first case to the second, so the expected frames are
        // counted from here.
        const auto start = zb::Time::frameCount();
        helper.callCountDownSec(3, 0, recordUpdate(), recordFinish());
        // Five steps' worth of frames for a countdown of three, so that an update or a finish too
        // many would be recorded.
        engine->runFrames(static_cast<int>(c.framesPerStep * 5));
        const auto f = c.framesPerStep;
        EXPECT_EQ(ticks, (std::vector<Tick>{{start + f, 2}, {start + 2 * f, 1}, {start + 3 * f, 0}}))
            << "scale " << c.scale;
        // The finish comes in the same frame as the update with 0, not one second later.
        EXPECT_EQ(finishedAt, (std::vector<std::int64_t>{start + 3 * f})) << "scale " << c.scale;
        zb::GameObject::destroy(&helper.gameObject());
    }
}

TEST_F(DatePassCountdownTest, HoldsWhilePaused) {
    auto& helper = makeHelper("Timer");
    helper.callCountDownSec(2, 0, recordUpdate(), recordFinish());
    engine->runFrames(30);  // half a second
    zb::Time::setTimeScale(0.0f);
    engine->runFrames(600);
    EXPECT_TRUE(ticks.empty());
    zb::Time::setTimeScale(1.0f);
    engine->runFrames(90);
    // 30 frames count before the pause and 600 pass during it, so 30 more are needed for the first
    // second: frame 660. The second one follows 60 frames later, at 720. The half second gained
    // before the pause is kept.
    EXPECT_EQ(ticks, (std::vector<Tick>{{660, 1}, {720, 0}}));
    EXPECT_EQ(finishedAt, (std::vector<std::int64_t>{720}));
}

TEST_F(DatePassCountdownTest, EqualEndsFinishInsideTheCall) {
    auto& helper = makeHelper("Timer");
    // There is nothing to count, so the finish is called before this returns, still in frame 0. No
    // routine is left running, which is why the handle is empty, and no update is sent.
    const auto handle = helper.callCountDownSec(5, 5, recordUpdate(), recordFinish());
    EXPECT_EQ(finishedAt, (std::vector<std::int64_t>{0}));
    EXPECT_FALSE(handle);
    engine->runFrames(120);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(finishedAt.size(), 1u);
    // Callbacks may be left out.
    helper.callCountDownSec(1, 0, nullptr, nullptr);
    // One frame more than the single step needs, so the places where the missing callbacks would
    // be called are passed.
    engine->runFrames(61);
}

TEST_F(DatePassCountdownTest, StartUsesAHelperInTheSceneOrMakesOne) {
    // No helper has been made in this test, so the start has to create the object and its
    // component itself.
    const auto handle = DatePassHelper::startCountDownSec(1, 0, recordUpdate(), recordFinish());
    EXPECT_TRUE(handle);
    zb::GameObject* made = engine->scenes().find("DatePassHelper");
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->getComponent<DatePassHelper>(), nullptr);
    EXPECT_EQ(DatePassHelper::ins.get(), made->getComponent<DatePassHelper>());

    // A second start reuses it.
    DatePassHelper::startCountDownSec(1, 0, recordUpdate(), recordFinish());
    int named = 0;
    for (auto& o : engine->scenes().allObjects()) named += o->name == "DatePassHelper" ? 1 : 0;
    EXPECT_EQ(named, 1);
    engine->runFrames(60);
    // Two countdowns of one step each run side by side on the one helper, giving two updates and
    // two finishes; the second start does not replace the first.
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(finishedAt.size(), 2u);
}

TEST_F(DatePassCountdownTest, StartRunsOnTheExistingHelper) {
    auto& helper = makeHelper("Menu");
    DatePassHelper::startCountDownSec(3, 0, recordUpdate(), recordFinish());
    // What counts is that a helper exists, not what its object is called, so none is made beside
    // "Menu".
    EXPECT_EQ(engine->scenes().find("DatePassHelper"), nullptr);
    engine->runFrames(60);
    EXPECT_EQ(ticks.size(), 1u);
    // The routine belongs to the menu's helper: hiding the menu stops it.
    helper.gameObject().setActive(false);
    // Long enough for the two steps still open, had the routine gone on.
    engine->runFrames(180);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(DatePassCountdownTest, InsIsTheLastHelperCreated) {
    EXPECT_FALSE(DatePassHelper::ins);
    makeHelper("First");
    auto& second = makeHelper("Second");
    EXPECT_EQ(DatePassHelper::ins.get(), &second);
    zb::GameObject::destroy(&second.gameObject());
    // The first helper still exists, but ins does not fall back to it; it stays empty once the
    // helper it points at is gone.
    EXPECT_FALSE(DatePassHelper::ins);
}

}  // namespace
