/*
 * Drives the sandbox purchase service frame by frame, answering its dialog in code and recording
 * what it reports. A purchase opens the dialog, confirm or cancel settles it, and the result
 * reaches the fixture's vectors on the following step. Owned purchases outlive an engine restart
 * until they are consumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/SandboxPurchaseService.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class SandboxPurchaseServiceTest : public zbtest::EngineTest {
protected:
    SandboxPurchaseService& start() {
        SandboxPurchaseService& s = PurchaseService::installSandbox();
        PurchaseCallbacks cb;
        cb.completed = [this](const PurchaseReceipt& r) { completed.push_back(r.transactionId); };
        cb.failed = [this](const PurchaseReceipt& r, PurchaseFailure why) {
            failed.push_back(r.transactionId + ":" + purchaseFailureText(why));
        };
        s.initialize({"p1", "p2"}, cb);
        // Purchases still owned from an earlier engine are reported by the end of this step, so a
        // test can check completed straight after start().
        engine->step();
        return s;
    }
    std::vector<std::string> completed, failed;
};

TEST_F(SandboxPurchaseServiceTest, EachAnswerIsReportedInALaterFrame) {
    SandboxPurchaseService& store = start();
    EXPECT_FALSE(store.purchase("unknown", "t0")) << "a product it does not sell";
    ASSERT_TRUE(store.purchase("p1", "t1"));
    EXPECT_TRUE(store.dialog().visible);
    // The busy store accepts this request and refuses it through the failed callback, whereas the
    // unknown product got false and no callback.
    EXPECT_TRUE(store.purchase("p2", "t2")) << "asked while busy";
    store.confirm();
    EXPECT_TRUE(completed.empty()) << "never inside the call";
    engine->step();
    EXPECT_EQ(completed, std::vector<std::string>{"t1"});
    EXPECT_EQ(failed, std::vector<std::string>{"t2:another purchase is in progress"});

    store.purchase("p1", "t3");
    store.cancel();
    // Changed after the cancel but before its step, and t3 is still reported as cancelled.
    store.outcome = SandboxPurchaseService::Outcome::Fail;
    engine->step();
    store.purchase("p1", "t4");
    store.confirm();
    engine->step();
    EXPECT_EQ(failed.size(), 3u);
    EXPECT_EQ(failed[1], "t3:cancelled");
    EXPECT_EQ(failed[2], "t4:failed");
    EXPECT_EQ(store.owned().size(), 1u) << "only the completed one is owned";
}

TEST_F(SandboxPurchaseServiceTest, OwnedPurchasesComeAgainAtEveryStartUntilConsumed) {
    SandboxPurchaseService& store = start();
    store.purchase("p1", "t1");
    store.confirm();
    engine->step();
    restart();
    start();
    // The vector belongs to the fixture and outlives restart: one t1 comes from the purchase, one
    // from the second start.
    EXPECT_EQ(completed, (std::vector<std::string>{"t1", "t1"}));
    PurchaseService::sandbox()->consume("t1");
    engine->step();
    restart();
    completed.clear();
    start();
    EXPECT_TRUE(completed.empty());

    // An unreadable list is logged and owns nothing.
    engine->prefs().setString(SandboxPurchaseService::kOwnedKey, "{torn");
    // Counted before owned() reads the torn text, so any growth comes from that reading.
    const std::size_t lines = engine->log().lines().size();
    EXPECT_TRUE(PurchaseService::sandbox()->owned().empty());
    EXPECT_GT(engine->log().lines().size(), lines);
}

}  // namespace
