/*
 * Runs a private PostgreSQL server through its own command-line tools. start() finds the newest
 * installed programs, fills a data folder with initdb and launches it with pg_ctl, each wrapped by
 * asOwner() so that a root caller switches user. Only a successful launch sets started_, which
 * tells the destructor whether there is a server to stop; the scratch folder goes after that.
 */
#include "server/PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include "support/LocalHttpServer.h"

namespace zbtest {

namespace {

// The newest installed server's programs: /usr/lib/postgresql/<version>/bin.
std::filesystem::path postgresBin() {
    std::filesystem::path best;
    // Versions compare as numbers, so 16 beats 9, which text order would get wrong. The path stays
    // empty when no folder holds initdb.
    int bestVersion = -1;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        const int v = std::atoi(e.path().filename().c_str());
        if (v > bestVersion && std::filesystem::exists(e.path() / "bin" / "initdb")) {
            bestVersion = v;
            best = e.path() / "bin";
        }
    }
    return best;
}

bool runningAsRoot() { return ::geteuid() == 0; }

}  // namespace

std::vector<std::string> PostgresCluster::asOwner(std::vector<std::string> argv) const {
    // The "--" ends runuser's own options, so "-D" and the rest reach the PostgreSQL tool.
    if (runningAsRoot()) argv.insert(argv.begin(), {"runuser", "-u", "postgres", "--"});
    return argv;
}

bool PostgresCluster::start(std::string& error) {
    bin_ = postgresBin();
    if (bin_.empty()) {
        error = "no PostgreSQL under /usr/lib/postgresql (scripts/install-deps.sh installs it)";
        return false;
    }
    if (dir_.path().empty()) {
        error = "no temporary folder";
        return false;
    }
    if (runningAsRoot()) {
        // The folder changes hands before initdb runs, since initdb creates "data" inside it as
        // the postgres user.
        const passwd* pw = ::getpwnam("postgres");
        if (!pw || ::chown(dir_.path().c_str(), pw->pw_uid, pw->pw_gid) != 0) {
            error = "cannot hand the folder to the postgres user";
            return false;
        }
    }
    const auto data = (dir_.path() / "data").string();
    const auto log = dir_.path() / "setup.log";
    // The log is written by this process (root), beside the cluster.
    if (runCommand(asOwner({(bin_ / "initdb").string(), "-D", data, "-U", "postgres", "--auth=trust", "--no-sync",
                            "-E", "UTF8", "--no-locale"}),
                   log) != 0) {
        error = "initdb failed; see " + log.string();
        return false;
    }
    // A port picked now may be taken by the time the server binds it: a few tries.
    for (int attempt = 0; attempt < 3 && !started_; ++attempt) {
        port_ = unusedLoopbackPort();
        const std::string options = "-p " + std::to_string(port_) + " -k " + dir_.path().string() +
                                    " -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off";
        // With -w, pg_ctl returns only once the server accepts connections or 30 seconds pass, so
        // exit code 0 means uri() can be used.
        started_ = runCommand(asOwner({(bin_ / "pg_ctl").string(), "-D", data, "-w", "-s", "-t", "30", "-l",
                                       (dir_.path() / "server.log").string(), "-o", options, "start"}),
                              log) == 0;
    }
    if (!started_) error = "the PostgreSQL server did not start; see " + log.string();
    return started_;
}

std::string PostgresCluster::uri() const {
    return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/postgres";
}

PostgresCluster::~PostgresCluster() {
    if (started_) {
        // Immediate mode skips the orderly shutdown, which is fine for data that is about to be
        // deleted.
        runCommand(asOwner({(bin_ / "pg_ctl").string(), "-D", (dir_.path() / "data").string(), "-s", "-m",
                            "immediate", "stop"}),
                   "/dev/null");
    }
}

}  // namespace zbtest
