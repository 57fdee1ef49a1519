/*
 * Runs a whole campaign on an engine of its own and turns the result into an exit code. Recording
 * and replaying differ only in what surrounds play, which prints the campaign's lines as they come
 * and keeps a copy of them. A recording lends the campaign a list for its commands and saves it
 * with the seed and settings afterwards. A replay lends it a shared script instead, then judges
 * the run by the script's counters and by comparing the lines. Where several things fail, the
 * campaign's own failure code is kept over later ones.
 */
#include "app/CampaignRun.h"

#include <cstdio>
#include <memory>

#include "app/Campaign.h"
#include "app/CampaignPlot.h"
#include "app/CampaignRecord.h"
#include "app/DesktopLinks.h"
#include "data/DataHolder.h"
#include "platform/core/AppExit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "scenes/GameScenes.h"

namespace {

// A bare file name has no parent path and passes, as it means the current folder. The error code
// overload keeps the check from throwing, so a folder that can't be examined counts as absent.
bool folderExists(const std::filesystem::path& file, const char* option) {
    const auto folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "zorvik: %s: no folder %s\n", option, folder.string().c_str());
        return false;
    }
    return true;
}

struct Outcome {
    int code = 0;
    std::vector<std::string> lines;
};

// The setup is taken by value and moved into the campaign, so the caller's copy stays whole and
// can be read after the run. seedUsed may be null when the caller already knows the seed.
Outcome play(const AppOptions& options, Campaign::Setup setup, int days, std::uint64_t* seedUsed) {
    zb::EngineOptions eo;
    eo.dataDir = options.dataDir;
    eo.seed = options.seed;
    zb::Engine engine(eo);
    // Asked of the engine and not of the options, so the record gets the seed the run really uses.
    if (seedUsed) *seedUsed = *engine.options().seed;
    zb::Log::info("campaign: " + std::to_string(days) + " days, policy " + setup.policy.name +
                  (setup.replay ? " (replay)" : ""));
    // Without a browser a web link ends in a notice and nothing opens on the desktop during the
    // run.
    DesktopLinks::install(nullptr);
    zb::AppExit::restoreInitialValues();
    registerGameScenes(engine.scenes());
    Campaign campaign(engine, std::move(setup));
    Outcome o;
    std::string error;
    const bool done = campaign.run(days, [&](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        // Flushed line by line, so a program reading the output through a pipe sees a day as soon
        // as it is done.
        std::fflush(stdout);
        o.lines.push_back(line);
    }, error);
    if (!done) {
        std::fprintf(stderr, "zorvik: campaign: %s\n", error.c_str());
        o.code = 1;
    }
    // Committed after a failed run too, before the picture is attempted.
    engine.prefs().commit();
    if (!options.campaignPlot.empty()) {
        std::string why;
        if (!CampaignPlot::write(options.campaignPlot, campaign.log(), why)) {
            std::fprintf(stderr, "zorvik: --campaign-plot: %s\n", why.c_str());
            // An unwritable picture gives 2 only if the campaign itself went well; a failed
            // campaign keeps its 1.
            if (o.code == 0) o.code = 2;
        }
    }
    return o;
}

}  // namespace

int runCampaign(const AppOptions& options) {
    const auto policy = CampaignPolicy::byName(options.policy);
    if (!policy) {
        std::fprintf(stderr, "zorvik: --policy must be one of %s\n", CampaignPolicy::knownNames().c_str());
        return 2;
    }
    // Found out now rather than after a long run.
    if (!options.campaignPlot.empty() && !folderExists(options.campaignPlot, "--campaign-plot")) return 2;
    if (!options.record.empty() && !folderExists(options.record, "--record")) return 2;
    Campaign::Setup setup;
    setup.policy = *policy;
    setup.hero = options.hero;
    // The limit can be lowered but not raised past 600: 300 stays 300, while 900 becomes 600.
    setup.maxSurvivalSeconds = std::min(options.maxSeconds, 600);
    setup.firstDay = Campaign::defaultFirstDay();
    setup.savesDir = options.campaignSaves;
    CampaignRecord record;
    // play copies the setup, but the pointer still leads to this list, so the record must stay in
    // place until play returns.
    if (!options.record.empty()) setup.record = &record.commands;
    std::uint64_t seed = 0;
    const Outcome o = play(options, setup, *options.campaignDays, &seed);
    if (options.record.empty()) return o.code;
    record.seed = seed;
    record.firstDay = setup.firstDay;
    // Taken for the first day and not for now, since daylight saving can make the two differ. The
    // replay makes its comparison on that same moment.
    record.utcOffset = zb::DeviceClock::toLocal(setup.firstDay).tm_gmtoff;
    record.hero = setup.hero;
    record.days = *options.campaignDays;
    record.policy = setup.policy.name;
    record.maxSurvivalSeconds = setup.maxSurvivalSeconds;
    record.lines = o.lines;
    std::string error;
    // Kept whatever the outcome: a campaign that went wrong is the one worth playing again.
    if (!record.save(options.record, error)) {
        std::fprintf(stderr, "zorvik: --record: %s\n", error.c_str());
        return o.code == 0 ? 1 : o.code;
    }
    return o.code;
}

int runCampaignReplay(const AppOptions& options) {
    // Everything is checked before the engine opens the save, so a bad file never touches it.
    CampaignRecord file;
    std::string error;
    if (!CampaignRecord::load(options.replay, file, error)) {
        std::fprintf(stderr, "zorvik: %s\n", error.c_str());
        return 2;
    }
    const auto policy = CampaignPolicy::byName(file.policy);
    if (!policy) {
        std::fprintf(stderr, "zorvik: campaign record %s: unknown policy %s\n", options.replay.string().c_str(),
                     file.policy.c_str());
        return 2;
    }
    // Days turn at local midnight: in another time zone the same moment is another date.
    if (const long here = zb::DeviceClock::toLocal(file.firstDay).tm_gmtoff; here != file.utcOffset) {
        std::fprintf(stderr,
                     "zorvik: campaign record %s was made %ld s from UTC and this machine is %ld s from it: "
                     "run it with the time zone (TZ) it was recorded in\n",
                     options.replay.string().c_str(), file.utcOffset, here);
        return 2;
    }
    // The recorded seed replaces any given on the command line, while the data directory and the
    // picture's path stay as given.
    AppOptions o = options;
    o.seed = file.seed;
    Campaign::Setup setup;
    setup.policy = *policy;
    setup.hero = file.hero;
    setup.maxSurvivalSeconds = file.maxSurvivalSeconds;
    setup.firstDay = file.firstDay;
    setup.replay = std::make_shared<CommandReplay::Script>();
    setup.replay->commands = std::move(file.commands);
    // A second owner of the same script: the engine and campaign are gone once play returns, but
    // the counters are still needed below.
    auto script = setup.replay;
    const Outcome out = play(o, setup, file.days, nullptr);
    // next is how far the script was sent: with 500 commands and next at 497, 3 are left.
    const auto left = script->commands.size() - script->next;
    // Tested before the lines, because a command that came late or not at all explains why the
    // lines differ.
    if (script->late > 0 || script->refused > 0 || left > 0) {
        std::fprintf(stderr, "zorvik: the replay went out of step: %d commands late, %d not taken, %zu never sent\n",
                     script->late, script->refused, left);
        return out.code == 0 ? 1 : out.code;
    }
    if (out.lines != file.lines) {
        std::fprintf(stderr, "zorvik: the replay ended otherwise than the recorded campaign (%zu lines, %zu recorded)\n",
                     out.lines.size(), file.lines.size());
        // The lines carry their own line ends, so none is added here.
        for (const std::string& r : file.lines) std::fprintf(stderr, "  recorded: %s", r.c_str());
        return out.code == 0 ? 1 : out.code;
    }
    return out.code;
}
