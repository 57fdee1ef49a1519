/*
 * Starts and stops child processes for the tests. ServerProcess launches the server on a port the
 * system chooses and learns that port from the first line of its output, while runCommand() runs a
 * tool to its end. Both use spawn() and waitExit(), and a pid_ above zero means there is a child
 * to stop and collect.
 */
#include "server/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace zbtest {

namespace {

// The pointers refer to the strings in argv, which must stay alive until the call returns. A
// negative descriptor leaves that stream inherited, and a program that cannot be run shows up as
// exit code 127.
pid_t spawn(const std::vector<std::string>& argv, int outFd, int errFd) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A test that crashes takes its server with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (outFd >= 0) ::dup2(outFd, 1);
        if (errFd >= 0) ::dup2(errFd, 2);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

// Gives the exit code, or 128 plus the signal number, so a SIGTERM death is 143. -1 means the wait
// itself failed and -2 that the time ran out.
int waitExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -2;
}

}  // namespace

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-server-test-XXXXXX").string();
    // mkdtemp replaces the X's in place. On failure path_ stays empty, which callers test for.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) stop();
}

bool ServerProcess::start(const std::vector<std::string>& args, const std::filesystem::path& logFile,
                          std::string& error) {
    logFile_ = logFile;
    int out[2];
    if (::pipe(out) != 0) {
        error = "no pipe";
        return false;
    }
    const int errFd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> argv{ZB_SERVER_EXE, "--listen", "127.0.0.1:0"};
    argv.insert(argv.end(), args.begin(), args.end());
    // The parent then closes its copy of the write end, so a server that dies early gives end of
    // file instead of a wait for the full 20 seconds.
    pid_ = spawn(argv, out[1], errFd);
    ::close(out[1]);
    ::close(errFd);
    // The first line says where it listens; nothing else is written to standard output.
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The line may arrive in pieces, so reads are joined until a newline appears.
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buf[256];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    const std::string prefix = "listening on http://127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) {
        error = "no listening line (got \"" + line + "\"); log: " + log();
        if (pid_ > 0) killHard();
        return false;
    }
    // atoi stops at the newline, so a line ending in ":40123" gives 40123.
    port_ = std::atoi(line.c_str() + prefix.size());
    return port_ > 0;
}

int ServerProcess::stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int code = waitExit(pid_, std::chrono::seconds(20));
    // The server ignored SIGTERM for 20 seconds, so it is killed and reported as -1, not as a
    // normal exit.
    if (code == -2) {
        ::kill(pid_, SIGKILL);
        waitExit(pid_, std::chrono::seconds(5));
        code = -1;
    }
    pid_ = -1;
    return code;
}

void ServerProcess::killHard() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitExit(pid_, std::chrono::seconds(5));
    pid_ = -1;
}

bool ServerProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // 0 means that the child exists and has not changed state.
    return ::waitpid(pid_, &status, WNOHANG) == 0;
}

std::string ServerProcess::log() const {
    std::ifstream in(logFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int runCommand(const std::vector<std::string>& argv, const std::filesystem::path& logFile) {
    // Appending lets several commands share one log.
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const pid_t pid = spawn(argv, fd, fd);
    ::close(fd);
    if (pid < 0) return -1;
    return waitExit(pid, std::chrono::seconds(60));
}

}  // namespace zbtest
