// The cloud backup through the menu, as a player does it: settings, CLOUD BACKUP, sign in with a code,
// save on one machine (one data folder) and restore on another. The machines talk to the real
// zorvik-server on 127.0.0.1; FakeBackupService stands in only where the real one cannot: a reply it
// never gives (an error page, an oversize text) or a reply held back.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "data/BackupCode.h"
#include "data/BackupData.h"
#include "data/BackupText.h"
#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/net/HttpClient.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "server/ServerProcess.h"
#include "support/FakeBackupService.h"
#include "support/TestEngine.h"
#include "ui/BackupSignIn.h"

using namespace zb;
using namespace std::chrono_literals;

namespace {

// Two machines, each the game on a data folder of its own, and the service they share.
class BackupMachines : public zbtest::EngineTest {
protected:
    virtual std::string serviceBase() const = 0;
    // A machine: the game on a data folder of its own, in the menu with a named hero.
    void startMachine(const std::filesystem::path& dataDir) {
        engine.reset();
        zbtest::resetGlobals();
        EngineOptions options;
        options.dataDir = dataDir;
        options.seed = kTestSeed;
        options.serverUrl = serviceBase();
        engine = std::make_unique<Engine>(options);
        engine->clock().pin(1798020000);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        click("BtnSelectBrakkon");
        ASSERT_TRUE(find("BrakkonButtons")->findChild("BtnPlay")->getComponent<Button>()->click());
        ASSERT_TRUE(engine->runUntil([&] { return scene() == "MainMenu"; }, 60));
        engine->step();
        if (shown("EnterYourName")) {
            ASSERT_TRUE(find("EnterYourName")->findChild("Panel")->findChild("BtnOk")->getComponent<Button>()->click());
        }
        click("BtnSetting");
        click("BtnBackup");
        ASSERT_TRUE(shown("BackupPanel"));
    }
    std::string scene() { return engine->scenes().activeScene().name(); }
    GameObject* find(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name) return o.get();
        }
        return nullptr;
    }
    bool shown(const std::string& name) {
        GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    void click(const std::string& name) {
        GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->getComponent<Button>()->click()) << name;
    }
    std::string status() { return find("StatusText")->getComponent<Text>()->text(); }
    // Frames with a short sleep each, so the service's thread gets to answer.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return engine->runUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                return done();
            },
            maxFrames);
    }
    void runSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine->step();
    }
    void typeCode(const std::string& typed) {
        find("CodeField")->getComponent<InputField>()->setText(typed);
        click("BtnUseCode");
    }
    DataHolder& hub() { return *DataHolder::Instance(); }
    std::string profiles() {
        return hub().brakkon_playerData->toJson() + "\n" + hub().princessDark_playerData->toJson();
    }
    std::string storedProfiles() {
        return prefs().getString(hub().brakkon_playerData->storageKey()) + "\n" +
               prefs().getString(hub().princessDark_playerData->storageKey());
    }
    // Machine A signs in with a new code and saves; its code and profiles at the time of the save.
    std::pair<std::string, std::string> saveOnA(const std::string& name, int gold) {
        hub().brakkon_playerData->name = name;
        hub().brakkon_playerData->save();
        hub().playerData->addGold(gold - hub().playerData->gold);
        click("BtnBackupSave");
        click("BtnSignIn");
        click("BtnCreateCode");
        EXPECT_TRUE(stepUntil([&] { return status() != BackupData::kProgressing; }));
        EXPECT_EQ(status(), BackupData::kSaveSuccess);
        return {BackupCode::stored(), profiles()};
    }
    // Waits for the answer to the request just started from the panel.
    std::string settled() {
        EXPECT_TRUE(stepUntil([&] { return status() != BackupData::kProgressing; }));
        return status();
    }

    zbtest::TempDir machineB;
};

class BackupScreenTest : public BackupMachines {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.start());
        startMachine(dir.path());
    }
    void TearDown() override {
        service.release();
        zbtest::EngineTest::TearDown();
        service.stop();
    }
    std::string serviceBase() const override { return service.base(); }

    zbtest::FakeBackupService service;
};

// The server as it ships, on a database file of its own; its limits are the real ones.
class BackupAgainstServerTest : public BackupMachines {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start({"--db", (serverDir.path() / "server.sqlite3").string()},
                                 serverDir.path() / "server.log", error))
            << error;
        startMachine(dir.path());
    }
    void TearDown() override {
        // The game first: its kept-alive connections would hold the server's workers.
        zbtest::EngineTest::TearDown();
        server.stop();
    }
    std::string serviceBase() const override { return server.base(); }

    // The service's own endpoints, called as the game calls them (its encoder, its field order).
    httplib::Result post(const std::string& path, const HttpClient::Fields& fields) {
        httplib::Client cli("127.0.0.1", server.port());
        return cli.Post(path, HttpClient::encodeForm(fields), "application/x-www-form-urlencoded");
    }
    std::string storedFor(const std::string& code) {
        auto r = post(BackupData::kLoadPath, {{"game_id", BackupData::gameID}, {"device_id", code}});
        return r && r->status == 200 ? r->body : "(no reply)";
    }
    // Stores a text of the test's own under the code, as any client of the service could.
    bool storeAs(const std::string& code, const std::string& text) {
        auto r = post(BackupData::kSavePath, {{"game_id", BackupData::gameID}, {"device_id", code}, {"dataSave", text}});
        return r && r->status == 200 && r->body.find("success") != std::string::npos;
    }
    std::string backupOfThisMachine() {
        return BackupText::build(*hub().brakkon_playerData, *hub().princessDark_playerData);
    }

    zbtest::ScratchDir serverDir;
    zbtest::ServerProcess server;
};

TEST_F(BackupAgainstServerTest, SavedOnOneMachineRestoredOnAnotherWithTheSameCode) {
    // No code yet: the prompt, and nothing goes out.
    click("BtnBackupSave");
    EXPECT_TRUE(shown("LoginPrompt"));
    EXPECT_FALSE(shown("Status"));
    for (int i = 0; i < 30; ++i) engine->step();
    EXPECT_EQ(engine->http().pending(), 0u);
    EXPECT_FALSE(engine->log().contains("onSaveSuccess"));

    click("BtnSignIn");
    ASSERT_TRUE(shown("SignInPanel"));
    click("BtnCreateCode");  // the waiting save goes on at once
    const std::string code = BackupCode::stored();
    ASSERT_TRUE(BackupCode::isWellFormed(code));
    EXPECT_EQ(find("Code")->getComponent<Text>()->text(), BackupCode::grouped(code));
    click("BtnCopyCode");
    EXPECT_EQ(BackupCode::normalise(Device::pasteText()), code);
    click("BtnDoneSignIn");
    EXPECT_FALSE(shown("LoginPrompt"));
    EXPECT_EQ(status(), BackupData::kProgressing);
    EXPECT_EQ(settled(), BackupData::kSaveSuccess);
    EXPECT_TRUE(shown("BtnBackupOk"));
    EXPECT_FALSE(shown("BtnTryAgain"));
    // The service took the game's code as its key and keeps the text byte for byte.
    EXPECT_EQ(storedFor(code), backupOfThisMachine());

    // A name with "&" and a wallet of its own, saved again under the same code.
    hub().brakkon_playerData->name = "Tom & Jerry";
    hub().brakkon_playerData->save();
    hub().playerData->addGold(4321);
    click("BtnBackupSave");
    EXPECT_EQ(settled(), BackupData::kSaveSuccess);
    EXPECT_EQ(storedFor(code), backupOfThisMachine());
    const std::string onA = profiles();
    EXPECT_FALSE(engine->log().contains(code));
    EXPECT_FALSE(engine->log().contains(BackupCode::grouped(code)));

    startMachine(machineB.path());
    ASSERT_NE(profiles(), onA);
    click("BtnBackupLoad");
    EXPECT_TRUE(shown("LoginPrompt"));
    click("BtnSignIn");
    // Typed as a player copies it off a note: lower case, spaces for dashes.
    std::string typed = BackupCode::grouped(code);
    for (char& c : typed) c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    typeCode(typed);
    EXPECT_FALSE(shown("SignInPanel"));
    EXPECT_EQ(BackupCode::stored(), code);
    EXPECT_EQ(find("CodeLine")->getComponent<Text>()->text(), "Your backup code: " + BackupCode::grouped(code));
    ASSERT_TRUE(stepUntil([&] {
        return scene() == "MainMenu" && !find("BackupPanel")->activeSelf() &&
               hub().brakkon_playerData->name == "Tom & Jerry";
    }));
    // The menu came back afresh; both heroes and their shared wallet are A's.
    EXPECT_EQ(profiles(), onA);
    EXPECT_EQ(storedProfiles(), onA);
    EXPECT_EQ(hub().brakkon_playerData->gold, hub().princessDark_playerData->gold);
    EXPECT_FALSE(engine->log().contains(code));
    EXPECT_EQ(server.log().find(code), std::string::npos) << "the server must not log the code";
}

TEST_F(BackupAgainstServerTest, ARestoreThatCannotBeAppliedChangesNothingAndCanBeTriedAgain) {
    // Named members, not a structured binding: clang 14 (the sanitizer build) cannot capture one.
    const auto saved = saveOnA("Ada", 900);
    const std::string& code = saved.first;
    const std::string& onA = saved.second;
    const std::string backup = storedFor(code);
    const std::size_t cut = backup.find("}&{");
    ASSERT_NE(cut, std::string::npos) << backup;
    const std::string first = backup.substr(0, cut + 1);
    std::string wrongType = backup.substr(cut + 2);
    wrongType.replace(wrongType.find("\"gold\":"), 7, "\"gold\":\"x\",\"was\":");

    // Machine B signs in first with a code nothing was saved under: the service answers nothing.
    startMachine(machineB.path());
    const std::string before = profiles();
    const std::string storedBefore = storedProfiles();
    click("BtnBackupCode");
    typeCode(BackupCode::generate());
    click("BtnBackupLoad");
    EXPECT_EQ(settled(), BackupData::kFailed);
    EXPECT_EQ(profiles(), before);

    click("BtnBackupCode");
    typeCode(code);
    struct Case {
        const char* what;
        std::string stored;
    };
    const Case cases[] = {
        {"only the first profile", first},
        {"the first profile twice", first + "&" + first},
        {"the second profile has a member of the wrong type", first + "&" + wrongType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(storeAs(code, c.stored)) << server.log();
        click(&c == cases ? "BtnBackupLoad" : "BtnTryAgain");  // try again repeats the restore
        EXPECT_EQ(settled(), BackupData::kFailed);
        EXPECT_TRUE(shown("BtnTryAgain"));
        EXPECT_TRUE(shown("BtnBackupCancel"));
        EXPECT_FALSE(shown("BtnBackupOk"));
        EXPECT_EQ(profiles(), before);
        EXPECT_EQ(storedProfiles(), storedBefore);
        EXPECT_EQ(scene(), "MainMenu");
    }
    ASSERT_TRUE(storeAs(code, backup));
    click("BtnTryAgain");
    ASSERT_TRUE(stepUntil([&] { return profiles() == onA; }));
}

TEST_F(BackupAgainstServerTest, TheGameAndTheServiceAgreeOnHowBigABackupMayBe) {
    // Named members, not a structured binding: clang 14 (the sanitizer build) cannot capture one.
    const auto saved = saveOnA("Ada", 900);
    const std::string& code = saved.first;
    const std::string& onA = saved.second;
    const std::string backup = storedFor(code);
    // The largest text both take: the second profile padded with blanks inside its braces.
    std::string largest = backup;
    largest.insert(largest.size() - 1, std::string(BackupText::kMaxSize - backup.size(), ' '));
    ASSERT_EQ(largest.size(), BackupText::kMaxSize);
    ASSERT_TRUE(storeAs(code, largest)) << server.log();
    auto over = post(BackupData::kSavePath,
                     {{"game_id", BackupData::gameID}, {"device_id", code}, {"dataSave", largest + " "}});
    ASSERT_TRUE(over);
    EXPECT_GE(over->status, 400);
    EXPECT_EQ(over->body.find("success"), std::string::npos);
    EXPECT_EQ(storedFor(code), largest);

    startMachine(machineB.path());
    click("BtnBackupCode");
    typeCode(code);
    click("BtnBackupLoad");
    ASSERT_TRUE(stepUntil([&] { return profiles() == onA; }));

    // Profiles that would make a bigger text are not sent at all: the service would refuse them.
    hub().brakkon_playerData->name = std::string(BackupText::kMaxSize, 'a');
    click("BtnSetting");
    click("BtnBackup");
    click("BtnBackupSave");
    EXPECT_EQ(status(), BackupData::kFailed);
    EXPECT_EQ(engine->http().pending(), 0u);
    EXPECT_EQ(storedFor(code), largest);
}

TEST_F(BackupScreenTest, AnOversizeReplyChangesNothing) {
    // The real service never keeps a text this long, so only a stand-in can send it.
    // Named members, not a structured binding: clang 14 (the sanitizer build) cannot capture one.
    const auto saved = saveOnA("Ada", 900);
    const std::string& code = saved.first;
    const std::string& onA = saved.second;
    startMachine(machineB.path());
    click("BtnBackupCode");
    typeCode(code);
    const std::string before = profiles();
    service.setLoadReply(*service.storedFor(code) + std::string(100 * 1024, ' '));
    click("BtnBackupLoad");
    ASSERT_TRUE(stepUntil([&] { return status() == BackupData::kFailed && service.loads == 1; }));
    EXPECT_EQ(profiles(), before);
    service.setLoadReply(std::nullopt);
    click("BtnTryAgain");
    ASSERT_TRUE(stepUntil([&] { return profiles() == onA; }));
}

TEST_F(BackupScreenTest, ASaveTheServiceRefusesOrNeverAnswersLeavesThePanelUsable) {
    saveOnA("Ada", 900);
    service.saveReply = "<html>500 Internal Server Error</html>";
    click("BtnBackupSave");
    ASSERT_TRUE(stepUntil([&] { return status() == BackupData::kFailed; }));
    click("BtnTryAgain");  // the save again, not a restore
    ASSERT_TRUE(stepUntil([&] { return service.saves == 3 && status() == BackupData::kFailed; }));
    EXPECT_EQ(service.loads, 0);

    // A service that holds its reply: the save is issued again every ten seconds of game time.
    service.saveReply = "success";
    service.hold();
    click("BtnBackupSave");
    ASSERT_TRUE(stepUntil([&] { return service.saves == 4; }));
    runSeconds(9.5);
    EXPECT_EQ(status(), BackupData::kProgressing);
    EXPECT_EQ(service.saves, 4);
    runSeconds(1.0);
    ASSERT_TRUE(stepUntil([&] { return service.saves == 5; }, 600));
    // Meanwhile the panel still closes, which drops the request, and opens clean.
    click("BtnCloseBackup");
    EXPECT_FALSE(shown("BackupPanel"));
    click("BtnBackup");
    EXPECT_TRUE(shown("BackupPanel"));
    EXPECT_FALSE(shown("Status"));
    runSeconds(11.0);
    EXPECT_EQ(service.saves, 5);
    service.release();
    click("BtnBackupSave");
    ASSERT_TRUE(stepUntil([&] { return status() == BackupData::kSaveSuccess; }));
}

TEST_F(BackupScreenTest, ATypedCodeThatIsNoCodeIsRefusedBeforeAnythingIsStoredOrSent) {
    click("BtnBackupLoad");
    click("BtnSignIn");
    // Pressed with nothing typed, as the keys reach it: the field takes the keyboard.
    click("BtnUseCode");
    engine->step();
    EXPECT_TRUE(find("CodeField")->getComponent<InputField>()->isFocused());
    EXPECT_EQ(find("SignInMessage")->getComponent<Text>()->text(), BackupSignIn::kTypeIt);
    typeCode("ABCD-EFGH-1234");
    EXPECT_TRUE(shown("SignInPanel"));
    EXPECT_EQ(find("SignInMessage")->getComponent<Text>()->text(), BackupSignIn::kNotACode);
    EXPECT_EQ(prefs().getString(BackupCode::kPrefKey), "");
    for (int i = 0; i < 30; ++i) engine->step();
    EXPECT_EQ(service.loads, 0);
    EXPECT_TRUE(shown("LoginPrompt"));
}

}  // namespace
