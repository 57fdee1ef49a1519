#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zbtest {

// A folder under /tmp removed with the object; `owner` hands it to another user (PostgreSQL's).
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The real zorvik-server executable, started on a free port of 127.0.0.1, its standard error kept
// in a file. start() returns once it printed its "listening on" line.
class ServerProcess {
public:
    ~ServerProcess();
    bool start(const std::vector<std::string>& args, const std::filesystem::path& logFile, std::string& error);
    // SIGTERM and the exit status (-1 when it had to be killed).
    int stop();
    void killHard();  // SIGKILL, as a crash or a power cut would end it
    bool running();
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string log() const;

private:
    pid_t pid_ = -1;
    int port_ = -1;
    std::filesystem::path logFile_;
};

// Runs a command line and returns its exit status; its output goes to `logFile`.
int runCommand(const std::vector<std::string>& argv, const std::filesystem::path& logFile);

}  // namespace zbtest
