#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/core/Engine.h"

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

    zb::EngineOptions eo;
    eo.dataDir = options->dataDir;
    eo.serverUrl = options->serverUrl;
    eo.seed = options->seed;
    zb::Engine engine(eo);
    zb::Log::info("start: data in " + options->dataDir.string() +
                  (options->serverUrl.empty() ? ", offline" : ", server " + options->serverUrl));

    if (!options->headless) {
        std::fputs("zorvik: the window front end is not part of this build yet; running headless\n", stderr);
    }
    const int frames = options->frames.value_or(60);
    engine.runFrames(frames);
    std::printf("{\"frames\":%d,\"dataDir\":\"%s\"}\n", frames, options->dataDir.c_str());
    return 0;
}
