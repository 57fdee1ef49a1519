/*
 * Turns a campaign log into one SVG text, appending elements to a single string from the top of
 * the picture down. The level entries are first folded into tallies per level code; then three
 * panels are stacked, two line charts from dayChart and a bar chart drawn in svg itself. All three
 * share the same margins. SVG's y grows downwards, so a height is always subtracted from a panel's
 * bottom edge. Nothing is kept between calls, and the file is written only once the whole text
 * exists.
 */
#include "app/CampaignPlot.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "app/CampaignLog.h"
#include "app/TextFile.h"

namespace {

// The margins leave a plot area of 960 - 70 - 150 = 740 units in each panel.
constexpr int kWidth = 960;
constexpr int kChartHeight = 220;
constexpr int kLeft = 70;
constexpr int kRight = 150;  // room for the legend
constexpr int kGap = 50;

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// y is the text's baseline, and the anchor says whether x is its start, middle or end. The string
// goes into the markup as it stands, so it must hold no "<" or "&".
std::string text(double x, double y, const std::string& s, const char* anchor = "start", int size = 12,
                 const char* fill = "#222") {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"" + std::to_string(size) +
           "\" text-anchor=\"" + anchor + "\" fill=\"" + fill + "\">" + s + "</text>\n";
}

// The value function is called several times per day (for the peak, the line and the dots), so it
// should be a cheap read that gives the same answer each time. The colour is a borrowed pointer
// and must outlive the series.
struct Series {
    std::string name;
    const char* colour;
    std::function<double(const CampaignDay&)> value;
};

// How a chart scales its series: one scale for all (figures of a kind), or each to its own peak
// (gold and ruby differ a hundredfold), the peak then written in the legend.
enum class Scale { Shared, EachOwn };

// One chart of day lines: a frame, the day axis, a scale from 0 to the largest value, a polyline per
// series and its legend on the right.
std::string dayChart(const std::vector<CampaignDay>& days, int top, const std::string& title,
                     const std::vector<Series>& series, Scale scale = Scale::Shared) {
    const int w = kWidth - kLeft - kRight;
    std::string out = text(kLeft, top - 10, title, "start", 14);
    out += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(kChartHeight) +
           "\" fill=\"#fafafa\" stroke=\"#999\"/>\n";
    // Starting from 1 keeps the later division by the peak defined when there are no days or all
    // values are 0.
    auto peak = [&](const Series& s) {
        double m = 1;
        for (const CampaignDay& d : days) m = std::max(m, s.value(d));
        return m;
    };
    double maxV = 1;
    for (const Series& s : series) maxV = std::max(maxV, peak(s));
    const int n = static_cast<int>(days.size());
    // The first day sits on the left edge and the last on the right, with n - 1 gaps between. With
    // 5 days, day index 1 lands at 70 + 740 / 4 = 255. A single day goes in the middle, which also
    // avoids dividing by zero.
    auto x = [&](int i) { return kLeft + (n <= 1 ? w / 2.0 : w * static_cast<double>(i) / (n - 1)); };
    for (int i = 0; i < n; ++i) out += text(x(i), top + kChartHeight + 16, std::to_string(days[i].day), "middle", 11);
    // With a scale per series no one number fits the top of the axis, so the word stands there and
    // the figures go to the legend.
    if (scale == Scale::Shared) {
        out += text(kLeft - 6, top + 4, std::to_string(static_cast<long long>(maxV)), "end", 11);
    } else {
        out += text(kLeft - 6, top + 4, "peak", "end", 11);
    }
    out += text(kLeft - 6, top + kChartHeight + 4, "0", "end", 11);
    int legend = 0;
    for (const Series& s : series) {
        const double top_ = scale == Scale::Shared ? maxV : peak(s);
        // The top value touches the frame's upper edge and 0 its lower one. With top 40 and a peak
        // of 200, a value of 50 lies at 40 + 220 - 55 = 205.
        auto y = [&](double v) { return top + kChartHeight - kChartHeight * v / top_; };
        std::string points;
        for (int i = 0; i < n; ++i) points += num(x(i)) + "," + num(y(s.value(days[i]))) + " ";
        out += "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" + std::string(s.colour) + "\" points=\"" +
               points + "\"/>\n";
        // The dots mark the days themselves, and a chart of one day shows by its dot, since a line
        // through one point has no length.
        for (int i = 0; i < n; ++i) {
            out += "<circle r=\"3\" cx=\"" + num(x(i)) + "\" cy=\"" + num(y(s.value(days[i]))) + "\" fill=\"" +
                   s.colour + "\"/>\n";
        }
        const double ly = top + 16 + 18 * legend++;
        out += "<rect x=\"" + std::to_string(kWidth - kRight + 12) + "\" y=\"" + num(ly - 9) +
               "\" width=\"12\" height=\"12\" fill=\"" + s.colour + "\"/>\n";
        out += text(kWidth - kRight + 30, ly + 1,
                    scale == Scale::Shared ? s.name : s.name + " (peak " + std::to_string(static_cast<long long>(top_)) + ")");
    }
    return out;
}

}  // namespace

std::string CampaignPlot::svg(const CampaignLog& log) {
    // Each story and boss level in the order it was first played: its first try and its tries to win.
    std::vector<std::string> order;
    std::map<std::string, bool> firstWin;
    std::map<std::string, int> tries, toWin;
    for (const CampaignLevel& l : log.levels) {
        if (l.code == "survival") continue;
        // Tested before the count goes up, so only a level's first entry sets its place in the
        // order and its first result.
        if (!tries.count(l.code)) {
            order.push_back(l.code);
            firstWin[l.code] = l.win;
        }
        ++tries[l.code];
        // Stored once, at the first win, so later plays leave it alone: lost, lost, won, won gives
        // 3 tries to win out of 4 tries.
        if (l.win && !toWin.count(l.code)) toWin[l.code] = tries[l.code];
    }
    // The panels start at 40, 330 and 620, and the picture is 900 high. The extra 20 makes room
    // for the day numbers and the next title.
    const int top1 = 40, top2 = top1 + kChartHeight + kGap + 20, top3 = top2 + kChartHeight + kGap + 20;
    const int height = top3 + kChartHeight + 60;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                      "\" height=\"" + std::to_string(height) + "\" font-family=\"sans-serif\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out += dayChart(log.days, top1, "Progress by day",
                    {{"levels cleared", "#1f77b4", [](const CampaignDay& d) { return d.levelsCleared; }},
                     {"hero level", "#ff7f0e", [](const CampaignDay& d) { return d.heroLevel; }}});
    out += dayChart(log.days, top2, "Wallet by day (end of day)",
                    {{"gold", "#d4a017", [](const CampaignDay& d) { return d.gold; }},
                     {"ruby", "#d62728", [](const CampaignDay& d) { return d.ruby; }}},
                    Scale::EachOwn);

    // The levels: a bar per level as tall as its tries to win, green when the first try won.
    const int w = kWidth - kLeft - kRight;
    out += text(kLeft, top3 - 10, "Levels in the order first played: tries to win (bar), first try won (green)", "start", 14);
    out += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(top3) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(kChartHeight) + "\" fill=\"#fafafa\" stroke=\"#999\"/>\n";
    int maxTries = 1;
    for (const auto& [code, t] : tries) maxTries = std::max(maxTries, t);
    // At least 1, so the slot width stays defined when no level was played; the loop below then
    // draws no bar.
    const int n = std::max<int>(1, static_cast<int>(order.size()));
    const double slot = static_cast<double>(w) / n;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const std::string& code = order[i];
        const bool won = toWin.count(code) > 0;
        // A level not won yet shows all its tries so far, and its label gets a "+" because the
        // count is still open.
        const int t = won ? toWin[code] : tries[code];
        // The tallest bar stops 20 units below the frame's top to leave room for its number. With
        // at most 4 tries, a level that took 2 is 200 * 2 / 4 = 100 high.
        const double h = (kChartHeight - 20) * static_cast<double>(t) / maxTries;
        // A bar fills the middle 70% of its slot, with 15% free on each side.
        const double x = kLeft + slot * i + slot * 0.15;
        const char* colour = firstWin[code] ? "#2ca02c" : won ? "#ff9f40" : "#d62728";
        out += "<rect x=\"" + num(x) + "\" y=\"" + num(top3 + kChartHeight - h) + "\" width=\"" + num(slot * 0.7) +
               "\" height=\"" + num(h) + "\" fill=\"" + colour + "\"/>\n";
        out += text(x + slot * 0.35, top3 + kChartHeight - h - 4, won ? std::to_string(t) : std::to_string(t) + "+",
                    "middle", 11);
        // Many levels: the codes take two rows in turn, so neighbours never run into each other.
        const bool crowded = order.size() > 24;
        const int row = crowded && i % 2 == 1 ? 14 : 0;
        out += text(x + slot * 0.35, top3 + kChartHeight + 16 + row, code, "middle", crowded ? 10 : 11);
    }
    const int ly = top3 + 16;
    // These colours must match the ones chosen for the bars above, or the legend explains the
    // wrong bars.
    const std::pair<const char*, const char*> keys[] = {
        {"#2ca02c", "won first try"}, {"#ff9f40", "won later"}, {"#d62728", "not won yet"}};
    for (int k = 0; k < 3; ++k) {
        out += "<rect x=\"" + std::to_string(kWidth - kRight + 12) + "\" y=\"" + std::to_string(ly - 9 + 18 * k) +
               "\" width=\"12\" height=\"12\" fill=\"" + keys[k].first + "\"/>\n";
        out += text(kWidth - kRight + 30, ly + 1 + 18 * k, keys[k].second);
    }
    out += "</svg>\n";
    return out;
}

bool CampaignPlot::write(const std::filesystem::path& file, const CampaignLog& log, std::string& error) {
    return writeTextAtomically(file, svg(log), error);
}
