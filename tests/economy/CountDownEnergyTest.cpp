// The home screen's energy refill, through the real main menu: the label by the energy counter, the
// grants on game time with the device clock moved alongside, and the stored period start.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/CountDownEnergy.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "scenes/UpgradeMenuFixture.h"

using namespace zb;
using DateFormat = DatePassHelper::DateFormat;

namespace {

constexpr const char* kKey = CountDownEnergy::kKey;

// Drives the refill through the real menu scene. A check runs when the menu loads and while it
// stays open, so tests either reload the menu or let time pass in it.
class CountDownEnergyTest : public upgtest::MenuTest {
protected:
    GameObject* label() { return root("CountDownText"); }
    std::string labelText() { return textOf(label()); }
    bool labelShown() { return shown(label()); }
    int energy() { return hub().playerData->energy; }
    std::string storedStart() { return engine->prefs().getString(kKey); }
    // Uses the same format as the stored start, so the two can be compared as plain text.
    std::string now() { return DatePassHelper::getNowString(DateFormat::ddMMyyyyhhmmss); }
    // Both heroes share the wallet.
    void setEnergy(int value) {
        hub().brakkon_playerData->energy = value;
        hub().princessDark_playerData->energy = value;
    }
    // The menu left open: game time and the device clock move on together, a second at a time.
    void wait(int seconds) {
        // Sixty frames make one second of game time. Moving the clock in single seconds lets the
        // open menu follow the countdown instead of meeting one large jump.
        for (int i = 0; i < seconds; ++i) {
            engine->clock().advance(1);
            engine->runFrames(60);
        }
    }
    void reloadMenu() {
        engine->scenes().loadScene("MainMenu");
        // The new scene is up only after a step, and by then its first energy check has run.
        engine->step();
    }
    // A story level started from its pre-play panel and left at once for the menu.
    bool playFirstLevel() {
        // Presses stop at the first one that fails, and each scene change is given at most 600
        // frames, so a blocked start returns false instead of hanging.
        if (!press(root("BtnStoryMap")) || !press(root("Level1-1")) || !press(root("BtnPlayLevel")))
            return false;
        if (!engine->runUntil([&] { return engine->scenes().activeScene().name() == "GamePlay"; }, 600))
            return false;
        engine->step();
        auto* gm = engine->scenes().findObjectOfType<GameManager>();
        if (!gm) return false;
        gm->loadSceneHome();
        if (!engine->runUntil([&] { return engine->scenes().activeScene().name() == "MainMenu"; }, 600))
            return false;
        engine->step();
        return true;
    }
};

}  // namespace

TEST_F(CountDownEnergyTest, AFreshInstallPlaysItsEnergyAwayAndTheHomeScreenRefillsTenEveryFiveMinutes) {
    GameSave::setPrefsInt("theFirstGamePlay", 1);
    enterMenu();
    press(under(root("EnterYourName"), "BtnOk"));
    EXPECT_EQ(energy(), 100);
    EXPECT_FALSE(labelShown()) << "a full bar shows no countdown";
    EXPECT_FALSE(engine->prefs().hasKey(kKey)) << "and starts no period";

    int plays = 0;
    // The limit of 20 ends the loop even if a play stops costing energy.
    while (energy() >= 10 && plays < 20) {
        ASSERT_TRUE(playFirstLevel()) << "play " << plays + 1;
        ++plays;
        EXPECT_TRUE(labelShown());
        EXPECT_EQ(labelText(), "05:00") << "the clock stood still, so no period has passed";
    }
    // 100 energy at 10 a play gives exactly ten plays.
    EXPECT_EQ(plays, 10);
    EXPECT_EQ(energy(), 0);
    const std::string started = storedStart();
    // The device clock has not moved since the first play, so the start written then still equals
    // now.
    EXPECT_EQ(started, now());
    // Every start is refused now.
    ASSERT_TRUE(press(root("BtnStoryMap")));
    ASSERT_TRUE(press(root("Level1-1")));
    ASSERT_TRUE(press(root("BtnPlayLevel")));
    EXPECT_TRUE(shown(root("NotEnoughtStamina")));
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    // The panels are closed again so that the wait below happens on the plain home screen.
    press(root("BtnOkNotEnoughtStamina"));
    press(root("BtnClosePrePlay"));
    press(under(root("SelectLevel"), "BtnClose"));

    // Half of the 300 second period: 300 - 150 leaves 02:30. Another 149 leaves one second, which
    // shows that nothing is granted early.
    wait(150);
    EXPECT_EQ(labelText(), "02:30");
    EXPECT_EQ(energy(), 0);
    wait(149);
    EXPECT_EQ(labelText(), "00:01");
    EXPECT_EQ(energy(), 0);
    wait(1);
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(textOf(root("Energy")), "10") << "the counter hears the grant";
    EXPECT_EQ(labelText(), "05:00") << "a fresh period";
    EXPECT_EQ(storedStart(), now());
    EXPECT_NE(storedStart(), started);
    // The grant must reach the stored profile as well as the one in memory, or it would be lost on
    // leaving the game.
    EXPECT_EQ(storedPlayer()["energy"], 10);
    // A second full period with the menu still open grants again, so the countdown restarts by
    // itself.
    wait(300);
    EXPECT_EQ(energy(), 20);
}

// The cap is tested before a grant, not after it: 95 is below 100 and gets the full 10, ending at
// 105. Time away does not add up either, as 600 seconds are two periods but earn one grant. With
// 120 seconds gone the label shows 300 - 120 = 180 seconds, or 03:00.
TEST_F(CountDownEnergyTest, TheCheckGrantsOncePerPeriodAndStopsAtTheCap) {
    struct Case {
        const char* what;
        int energy;
        int storedSecondsAgo;  // -1: nothing stored
        int energyAfter;
        bool shown;
        const char* text;  // when shown
        bool restarted;    // the stored start is now
    };
    const Case cases[] = {
        {"95 with ten minutes gone: one grant, past the cap", 95, 600, 105, false, "", true},
        {"exactly 100", 100, -1, 100, false, "", false},
        {"first start below the cap", 50, -1, 50, true, "05:00", true},
        {"part of a period gone", 50, 120, 50, true, "03:00", false},
        {"three days away: still one grant", 20, 3 * 86400, 30, true, "05:00", true},
        {"a full bar with an old start leaves it alone", 100, 3 * 86400, 100, false, "", false},
    };
    enterMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a stored start, so the one written by the case before cannot
        // leak in.
        engine->prefs().deleteKey(kKey);
        if (c.storedSecondsAgo >= 0)
            DatePassHelper::saveNowToPref(kKey, DateFormat::ddMMyyyyhhmmss, c.storedSecondsAgo);
        // Read before the reload, to tell a start that was left alone from one written again.
        const std::string before = storedStart();
        setEnergy(c.energy);
        reloadMenu();
        EXPECT_EQ(energy(), c.energyAfter);
        EXPECT_EQ(labelShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(labelText(), c.text);
        }
        if (c.restarted) {
            EXPECT_EQ(storedStart(), now());
        } else {
            EXPECT_EQ(storedStart(), before) << "the stored start is left as it was";
        }
    }
}

TEST_F(CountDownEnergyTest, SpendingFromAFullBarGrantsTenAtTheNextCheck) {
    enterMenu();
    // Stores a start while the bar is full; the reloads at full energy must neither move nor
    // remove it.
    DatePassHelper::saveNowToPref(kKey, DateFormat::ddMMyyyyhhmmss);
    reloadMenu();
    // Played at full energy for half an hour: the start stays where the bar filled up.
    engine->clock().advance(1800);
    reloadMenu();
    EXPECT_FALSE(labelShown());
    // Spending leaves 90 with a start 1800 seconds old, so the next check grants at once: 90 + 10
    // = 100. The bar is full again, which hides the label, and the start moves to now.
    hub().playerData->addEnergy(-10);
    reloadMenu();
    EXPECT_EQ(energy(), 100);
    EXPECT_FALSE(labelShown());
    EXPECT_EQ(storedStart(), now());
}

TEST_F(CountDownEnergyTest, AStartThatCannotBeReadOrLiesAheadStartsAFreshPeriod) {
    // Unreadable starts are copied aside under ".corrupt" before being replaced. A start in the
    // future is readable and merely replaced, so nothing is kept for it.
    struct Case {
        const char* what;
        const char* stored;  // null: a number under the key
        int aheadSeconds;    // a readable start this far ahead of the clock
        const char* kept;    // what ".corrupt" holds, or null when nothing is kept aside
    };
    const Case cases[] = {
        {"not a date", "soon", 0, "soon"},
        {"no such day", "02/30/2026 10:00:00", 0, "02/30/2026 10:00:00"},
        {"a number", nullptr, 0, "12345"},
        {"the clock put back a day", "", 86400, nullptr},
    };
    enterMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine->prefs().deleteKey(kKey);
        engine->prefs().deleteKey(std::string(kKey) + ".corrupt");
        // Tested first because the clock case also has a non-null stored text and would otherwise
        // take the next branch.
        if (c.aheadSeconds > 0) {
            // The last argument counts seconds back from now, so a negative value puts the start
            // ahead of the clock.
            DatePassHelper::saveNowToPref(kKey, DateFormat::ddMMyyyyhhmmss, -c.aheadSeconds);
        } else if (c.stored) {
            engine->prefs().setString(kKey, c.stored);
        } else {
            // Stores an int where the refill expects text; it must still be kept aside, as the
            // text "12345".
            engine->prefs().setInt(kKey, 12345);
        }
        // Cleared for each case, so the line found below comes from this reload.
        engine->log().clearLines();
        setEnergy(40);
        reloadMenu();
        // A start that cannot be used counts as no time passed, so 40 stays 40.
        EXPECT_EQ(energy(), 40);
        EXPECT_TRUE(labelShown());
        EXPECT_EQ(labelText(), "05:00");
        EXPECT_EQ(storedStart(), now());
        EXPECT_TRUE(engine->log().contains("energy refill")) << "a line says what happened";
        if (c.kept) {
            EXPECT_EQ(engine->prefs().getString(std::string(kKey) + ".corrupt"), c.kept);
        } else {
            EXPECT_FALSE(engine->prefs().hasKey(std::string(kKey) + ".corrupt"));
        }
        // Regeneration goes on from the fresh start.
        wait(300);
        // One full period from the fresh start: 40 + 10 = 50.
        EXPECT_EQ(energy(), 50);
    }
}
