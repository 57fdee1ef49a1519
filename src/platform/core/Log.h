#pragma once
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace zb {

// Plain text log: one line per message, normal or error. Never shown to the player.
class Log {
public:
    struct Line {
        bool error;
        std::string text;
    };

    Log() = default;
    explicit Log(const std::filesystem::path& file);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(bool error, std::string_view text);
    const std::deque<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clearLines() { lines_.clear(); }
    void setEcho(bool echo) { echo_ = echo; }

    // The log of the running engine (stderr when there is none).
    static void info(std::string_view text);
    static void error(std::string_view text);

private:
    std::FILE* file_ = nullptr;
    std::deque<Line> lines_;
    bool echo_ = false;
    static constexpr std::size_t kKeptLines = 20000;
};

}  // namespace zb
