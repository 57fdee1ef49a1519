#pragma once
#include <filesystem>
#include <string>

#include "server/ServerProcess.h"

namespace zbtest {

// A throwaway PostgreSQL cluster in a temporary folder on a free port of 127.0.0.1, removed with
// the object. PostgreSQL refuses to run as root, so under root the folder goes to the postgres
// user and initdb and the server run as that user. A cluster that cannot start is an error for
// the caller to fail on, never a reason to skip.
class PostgresCluster {
public:
    PostgresCluster() = default;
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool start(std::string& error);
    // The URI of the cluster's default database.
    std::string uri() const;
    const std::filesystem::path& folder() const { return dir_.path(); }

private:
    std::vector<std::string> asOwner(std::vector<std::string> argv) const;

    ScratchDir dir_;
    std::filesystem::path bin_;
    int port_ = -1;
    bool started_ = false;
};

}  // namespace zbtest
