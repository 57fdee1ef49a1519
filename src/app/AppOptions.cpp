/*
 * Turns the game's command line into an AppOptions value, or into an error text and no value. A
 * single pass over the arguments checks each option by itself; rules that span several options,
 * and defaults that depend on others, wait until the pass is over, so the order of the options
 * does not affect them. Those later steps do depend on their own order, because the campaign step
 * switches the bot on before the record step looks at it. The data folder is worked out last, from
 * the environment, when none was named.
 */
#include "app/AppOptions.h"

#include "app/CampaignPolicy.h"

#include <charconv>
#include <cstdlib>

#include "app/LevelCode.h"
#include "app/ServerAddress.h"

namespace {
// Accepts s when the whole of it is a decimal number within lo..hi, both ends included. "12x"
// fails because parsing stops before the end, while an empty string, a leading plus and a value
// too big for long long fail in from_chars. A number that is merely out of range has already been
// written to out, so use out after a true result.
bool toInt(const std::string& s, long long lo, long long hi, long long& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && out >= lo && out <= hi;
}
}  // namespace

// The option names, choices and defaults here are typed by hand and not derived from the parser,
// so a change in parseAppOptions has to be repeated in this text.
const char* appUsage() {
    return "usage: zorvik [options]\n"
           "  --headless              no window (the game opens one otherwise)\n"
           "  --bot                   the auto player plays (in the window, or headless)\n"
           "  --fullscreen, --windowed  start full screen or in a window (F11 or Alt+Enter switch)\n"
           "  --stats                 print start-up time, memory and idle CPU figures at the end\n"
           "  --mode story|boss|survival  --level 1-1 (boss: b1-1)  --hero 0|1  --difficulty 0|1|2  --runs N\n"
           "  --max-seconds S (survival: game seconds before a run is called off, default 1800)\n"
           "  --data-dir DIR          where the save and the log live\n"
           "  --server URL            web service base address (none: offline)\n"
           "  --test-store WHAT       the test store's purchases: complete (default), fail or cancel\n"
           "  --seed N                random seed (default: a new one each start, written to the log)\n"
           "  --frames N              stop after N frames (drawn frames in the window)\n"
           "  --screenshot FILE       write a PNG of the last frame\n"
           "  --click NAME            press the button of that object name (repeatable)\n"
           "  --record FILE           with --headless --bot: write what the run needs to happen again\n"
           "  --replay FILE           with --headless: play a recorded run again on a copy of its data\n"
           "                          dir; the seed and the selection come from the file\n"
           "  --campaign DAYS         with --headless: the auto player plays DAYS simulated days of the whole\n"
           "                          game (sittings, gifts, purchases, levels); a line per day and a summary\n"
           "  --policy NAME           the campaign's player: default, saver, binge, story or normal\n"
           "  --campaign-plot FILE.svg  a picture of the campaign's curve\n"
           "  --campaign-saves DIR      keep the save before each story level's first try in DIR/LEVEL\n"
           "  --dev                   development keys\n";
}

// On failure the result is empty and error holds the reason; whatever was gathered so far is
// dropped with o. A repeated option replaces its earlier value, so --fullscreen --windowed ends up
// windowed, but --click adds to a list.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    bool levelGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the option itself: it still names the option in error texts after value()
        // has moved i on.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and steps i over it, so the loop does not
        // read it as an option. For "--level --bot" the level becomes "--bot" and the bot stays
        // unrequested.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Reads the value and checks its range in one go: "--hero 2" fails with an error that
        // names --hero and 0..1. The cases below cast n to int without a check of their own, so
        // their upper limits must stay within int.
        auto number = [&](long long lo, long long hi, long long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!toInt(v, lo, hi, out)) {
                error = a + ": not a number in " + std::to_string(lo) + ".." + std::to_string(hi) + ": " +
                        quoteShort(v);
                return false;
            }
            return true;
        };
        long long n = 0;
        std::string s;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--windowed") {
            o.fullscreen = false;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--mode") {
            if (!value(s)) return std::nullopt;
            if (s != "story" && s != "boss" && s != "survival") {
                error = "--mode must be story, boss or survival";
                return std::nullopt;
            }
            o.mode = s;
        } else if (a == "--level") {
            // The code is stored as given, without a check here; levelGiven keeps the boss default
            // below from replacing it.
            if (!value(o.level)) return std::nullopt;
            levelGiven = true;
        } else if (a == "--hero") {
            if (!number(0, 1, n)) return std::nullopt;
            o.hero = static_cast<int>(n);
            // Lets a chosen hero 0 be told apart from no --hero at all.
            o.heroGiven = true;
        } else if (a == "--difficulty") {
            if (!number(0, 2, n)) return std::nullopt;
            o.difficulty = static_cast<int>(n);
        } else if (a == "--runs") {
            if (!number(1, 1000000, n)) return std::nullopt;
            o.runs = static_cast<int>(n);
        } else if (a == "--max-seconds") {
            if (!number(1, 100000000, n)) return std::nullopt;
            o.maxSeconds = static_cast<int>(n);
        } else if (a == "--frames") {
            if (!number(0, 1000000000, n)) return std::nullopt;
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            // The number passes through a signed long long, so the upper half of the unsigned
            // range cannot be given as a seed.
            if (!number(0, INT64_MAX, n)) return std::nullopt;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!value(s)) return std::nullopt;
            // An empty value would quietly fall back to the home save.
            if (s.empty()) {
                error = "--data-dir needs a folder (an empty value is no folder)";
                return std::nullopt;
            }
            o.dataDir = s;
        } else if (a == "--server") {
            if (!value(s)) return std::nullopt;
            // The parser fills in error itself, and its result is stored rather than the text that
            // was typed.
            auto address = parseServerAddress(s, error);
            if (!address) return std::nullopt;
            o.serverUrl = *address;
        } else if (a == "--test-store") {
            if (!value(s)) return std::nullopt;
            if (s != "complete" && s != "fail" && s != "cancel") {
                error = "--test-store must be complete, fail or cancel";
                return std::nullopt;
            }
            o.testStore = s;
        } else if (a == "--click") {
            if (!value(s)) return std::nullopt;
            o.clicks.push_back(s);
        } else if (a == "--record" || a == "--replay") {
            if (!value(s)) return std::nullopt;
            (a == "--record" ? o.record : o.replay) = s;
        } else if (a == "--campaign") {
            if (!number(1, 10000, n)) return std::nullopt;
            o.campaignDays = static_cast<int>(n);
        } else if (a == "--policy") {
            if (!value(o.policy)) return std::nullopt;
            if (!CampaignPolicy::byName(o.policy)) {
                error = "--policy must be one of " + CampaignPolicy::knownNames() + ": " + o.policy;
                return std::nullopt;
            }
        } else if (a == "--campaign-plot") {
            if (!value(s)) return std::nullopt;
            o.campaignPlot = s;
        } else if (a == "--campaign-saves") {
            if (!value(s)) return std::nullopt;
            if (s.empty()) {
                error = "--campaign-saves needs a folder (an empty value is no folder)";
                return std::nullopt;
            }
            o.campaignSaves = s;
        } else if (a == "--screenshot") {
            if (!value(s)) return std::nullopt;
            o.screenshot = s;
        } else {
            error = "unknown option " + quoteShort(a);
            return std::nullopt;
        }
    }
    // The first rule broken, from the top, supplies the message: a plot and a saves folder without
    // --campaign report just the plot. Since --campaign takes no number below 1, a zero count
    // means it was not given. --replay is refused here, before the bot is switched on, or the
    // later check would blame a --bot nobody typed.
    if (o.campaignDays || !o.campaignPlot.empty() || !o.campaignSaves.empty()) {
        const char* why = !o.campaignDays && !o.campaignPlot.empty() ? "--campaign-plot needs --campaign"
                          : !o.campaignDays ? "--campaign-saves needs --campaign"
                          : !o.headless   ? "--campaign needs --headless"
                          : !o.replay.empty() ? "--campaign and --replay do not go together: the file holds its days"
                                              : nullptr;
        if (why) {
            error = why;
            return std::nullopt;
        }
        // The campaign's player is the auto player.
        o.bot = true;
    }
    // The name alone is compared, so an explicit "--policy default" passes without --campaign.
    if (o.campaignDays || o.policy != "default") {
        if (!o.campaignDays) {
            error = "--policy needs --campaign";
            return std::nullopt;
        }
    }
    // Runs after the campaign step, which has already set o.bot: "--headless --campaign 3 --record
    // f" therefore passes without --bot. As above, the first broken rule supplies the message.
    if (!o.record.empty() || !o.replay.empty()) {
        // A replay has only the file to go on: the web service's answers are not in it.
        const char* why = !o.record.empty() && !o.replay.empty() ? "--record and --replay do not go together"
                          : !o.record.empty() && !(o.headless && o.bot) ? "--record needs --headless --bot"
                          : !o.replay.empty() && (o.bot || !o.headless) ? "--replay needs --headless and no --bot"
                          : !o.serverUrl.empty() ? "--record and --replay run offline: leave out --server"
                                                 : nullptr;
        if (why) {
            error = why;
            return std::nullopt;
        }
    }
    // The first level of the mode when none is named: boss battles have their own codes.
    if (!levelGiven && o.mode == "boss") o.level = "b1-1";
    // An empty --data-dir was refused above, so an empty path here means the option was not given.
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    return o;
}

// Builds the path without creating the folder. With HOME=/home/u and no XDG_DATA_HOME it gives
// /home/u/.local/share/zorvik-brawl.
std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the save's place would otherwise change with the
    // working directory.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "zorvik-brawl";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the system's temporary folder, where saves may not
    // last.
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "zorvik-brawl";
}
