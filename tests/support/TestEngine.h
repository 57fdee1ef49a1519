#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"

namespace zbtest {

// Every process-wide value of the game back to its start-of-process state: tuning values, level
// values, single instances and class-wide events. Every new one is listed in ResetGlobals.cpp.
void resetGlobals();

// Marks every guided tour of the home screen done and saved, for the menu cases that are about
// something else: a fresh install would otherwise meet the welcome tour over the menu. Needs the
// data hub (the hero choice scene loaded).
void finishMenuTours();

// A fresh temporary data directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A fresh engine on a fresh data directory for each case, with all globals reset.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        engine.reset();
        resetGlobals();
    }
    // Every case starts from the same draws unless it picks its own seed.
    static constexpr std::uint64_t kTestSeed = 0x5eed;

    // A new engine on the same data directory: what a second start of the game sees.
    void restart(zb::EngineOptions options = {}) {
        engine.reset();
        resetGlobals();
        options.dataDir = dir.path();
        if (!options.seed) options.seed = kTestSeed;
        engine = std::make_unique<zb::Engine>(options);
    }
    zb::PrefStore& prefs() { return engine->prefs(); }

    TempDir dir;
    std::unique_ptr<zb::Engine> engine;
};

}  // namespace zbtest
