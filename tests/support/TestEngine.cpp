/*
 * Supplies the parts of the engine fixture that need no template or inline code: temporary data
 * directories, and marking the guided tours as done.
 */
#include "support/TestEngine.h"

#include <atomic>
#include <random>
#include <string>

#include "data/DataHolder.h"
#include "ui/TutorialData.h"

namespace zbtest {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The random number keeps test processes running side by side apart, the counter keeps
    // directories within one process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("zb-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload reports a failed removal through ec instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

void finishMenuTours() {
    DataHolder* hub = DataHolder::Instance();
    // A failed ASSERT returns from this function only; the calling test carries on with a failure
    // recorded.
    ASSERT_TRUE(hub && hub->tutorialData);
    for (auto& t : hub->tutorialData->tutorials) t.status = TutorialData::kDone;
    hub->tutorialData->save();
}

}  // namespace zbtest
