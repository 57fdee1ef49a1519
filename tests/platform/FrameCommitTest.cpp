#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class FrameCommitTest : public zbtest::EngineTest {
protected:
    std::filesystem::path file() const { return dir.path() / "prefs.sqlite3"; }
    // Shows what the next start of the game reads.
    void reopen() { restart(); }
};

// Saves from its last moments, as a menu that stores its state when it goes.
class SavesWhenDestroyed : public Component {
public:
    void onDestroy() override { PrefStore::get().setInt("savedOnTheWayOut", 7); }
};

int errorLinesWith(Engine& engine, const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine.log().lines()) n += line.error && line.text.find(fragment) != std::string::npos;
    return n;
}

}  // namespace

TEST_F(FrameCommitTest, TheSavesOfAFrameAreOneCommitAtItsEndAndAFrameWithoutSavesWritesNothing) {
    int savesThisFrame = 0;
    engine->addPhaseHook(FramePhase::Update, [&] {
        for (int i = 0; i < savesThisFrame; ++i) prefs().setString("PlayerDataBrakkon", std::to_string(i));
        if (savesThisFrame) prefs().setInt("gold", 5);
    });
    for (int saves : {5, 0, 1}) {
        SCOPED_TRACE(saves);
        savesThisFrame = saves;
        const long long before = prefs().commits();
        engine->step();
        EXPECT_EQ(prefs().commits() - before, saves ? 1 : 0);
        EXPECT_EQ(prefs().pendingCount(), 0u);
    }
    EXPECT_EQ(prefs().getString("PlayerDataBrakkon"), "0");

    // A save made between frames (a click handled outside the step) goes with the next frame.
    prefs().setInt("between", 1);
    savesThisFrame = 0;
    const long long before = prefs().commits();
    engine->step();
    EXPECT_EQ(prefs().commits() - before, 1);
}

TEST_F(FrameCommitTest, ASceneLoadAndAnExitWriteWhatIsHeld) {
    engine->scenes().registerScene("Menu", [](Scene&) {
        GameObject::create("menu")->addComponent<SavesWhenDestroyed>();
    });
    prefs().setInt("beforeTheLoad", 1);
    engine->scenes().loadScene("Menu");
    EXPECT_EQ(prefs().pendingCount(), 0u);
    EXPECT_EQ(std::filesystem::file_size(file().string() + "-wal"), 0u) << "the load checkpointed too";

    prefs().setInt("beforeTheExit", 2);  // no frame ends before the game closes
    reopen();
    EXPECT_EQ(prefs().getInt("beforeTheLoad"), 1);
    EXPECT_EQ(prefs().getInt("beforeTheExit"), 2);
    EXPECT_EQ(prefs().getInt("savedOnTheWayOut"), 7);
}

// The disk refusing a write (full, read-only, locked) is played by a trigger that refuses one key,
// the same way on every machine and for every user.
TEST_F(FrameCommitTest, ARefusedCommitKeepsTheSavesLogsOnceAndSucceedsAtALaterFrame) {
    engine.reset();
    {
        PrefStore create(file());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    restart();

    const long long before = prefs().commits();
    prefs().setInt("gold", 5);
    prefs().setInt("refused", 1);
    for (int frame = 0; frame < 3; ++frame) engine->step();
    EXPECT_EQ(prefs().commits(), before);
    EXPECT_EQ(prefs().pendingCount(), 2u);
    EXPECT_EQ(prefs().getInt("gold"), 5) << "the game reads its held saves meanwhile";
    EXPECT_EQ(errorLinesWith(*engine, "cannot save"), 1);

    prefs().deleteKey("refused");  // the disk has room again
    engine->step();
    EXPECT_EQ(prefs().commits(), before + 1);
    EXPECT_EQ(prefs().pendingCount(), 0u);
    EXPECT_TRUE(engine->log().contains("works again"));
    reopen();
    EXPECT_EQ(prefs().getInt("gold"), 5);
    EXPECT_FALSE(prefs().hasKey("refused"));
}
