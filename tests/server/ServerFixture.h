#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/PostgresCluster.h"
#include "server/ServerProcess.h"

namespace zbtest {

enum class Backend { Sqlite, Postgres };

// The real server on each back end: a fresh SQLite file, or a fresh PostgreSQL cluster.
class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    static constexpr const char* kForm = "application/x-www-form-urlencoded";

    void SetUp() override;
    // (Re)starts the server on this case's database; the rate limit is off unless `extra` sets one.
    void startServer(std::vector<std::string> extra = {});
    std::string dbArg() const;

    // One request on a connection of its own.
    httplib::Result post(const std::string& path, const std::string& body, const std::string& type = kForm);
    static std::string path(const std::string& endpoint) { return "/zorvik-brawl2/" + endpoint; }
    // The game's own calls, fields URL-encoded in the game's order.
    httplib::Result pushScore(const std::string& name, const std::string& levelId, const std::string& time);
    httplib::Result saveData(const std::string& deviceId, const std::string& data);
    httplib::Result getData(const std::string& deviceId);
    nlohmann::json top(const std::string& levelId);
    static std::string encode(const std::vector<std::pair<std::string, std::string>>& fields);

    ScratchDir dir;
    std::unique_ptr<PostgresCluster> pg;
    ServerProcess server;
};

std::string backendName(const ::testing::TestParamInfo<Backend>& info);

}  // namespace zbtest
