#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zorvik: %s\n%s", error.c_str(), appUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(appUsage(), stdout);
        return 0;
    }
    try {
        return runGame(*options);
    } catch (const std::exception& e) {
        // The save is left as it was: every record was committed when it changed.
        std::fprintf(stderr, "zorvik: %s\n", e.what());
        return 1;
    }
}
