/*
 * Sends each message to an optional file and optionally to stderr, and keeps the latest kKeptLines
 * in memory for contains to search. The static calls use the running engine's log.
 */
#include "platform/core/Log.h"

#include "platform/core/Engine.h"

namespace zb {

Log::Log(const std::filesystem::path& file) {
    std::error_code ec;
    // The error code keeps a failed directory creation from throwing; if the file cannot be opened
    // either, file_ stays null and write skips it.
    std::filesystem::create_directories(file.parent_path(), ec);
    file_ = std::fopen(file.c_str(), "a");
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(bool error, std::string_view text) {
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", error ? "ERROR " : "", static_cast<int>(text.size()), text.data());
        // Flushed per line, so earlier messages survive a crash.
        std::fflush(file_);
    }
    if (echo_) std::fprintf(stderr, "%s%.*s\n", error ? "ERROR " : "", static_cast<int>(text.size()), text.data());
    lines_.push_back({error, std::string(text)});
    if (lines_.size() > kKeptLines) lines_.pop_front();
}

bool Log::contains(std::string_view fragment) const {
    for (auto& l : lines_) {
        if (l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::info(std::string_view text) {
    if (Engine::exists()) {
        Engine::current().log().write(false, text);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

void Log::error(std::string_view text) {
    if (Engine::exists()) {
        Engine::current().log().write(true, text);
    } else {
        std::fprintf(stderr, "ERROR %.*s\n", static_cast<int>(text.size()), text.data());
    }
}

}  // namespace zb
