#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zs {

// What the command line sets. Every limit is here so an operator can tune it without a rebuild.
struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db;  // a file path (SQLite) or a postgresql:// URI; empty: the default SQLite file

    std::size_t threads = 80;          // workers; each kept-alive connection holds one
    std::size_t keepAliveMax = 1000;   // requests on one connection before it is closed
    int idleTimeoutMs = 5000;          // a kept-alive connection with nothing to say is closed
    int requestTimeoutMs = 10000;      // a whole request (line, headers, body) must arrive in this
    int ioTimeoutMs = 5000;            // one read or write that makes no progress
    std::size_t maxHeaderBytes = 8192;
    std::size_t maxBodyBytes = 256 * 1024;  // url-encoded, so a 64 KB backup fits when escaped
    double ratePerSecond = 20;         // token bucket per client address; 0 turns it off
    double rateBurst = 40;
    std::size_t pgPool = 32;           // PostgreSQL connections for reads
    std::size_t maxBatch = 512;        // writes committed together
    bool help = false;
};

// Parses the arguments after the program name; nullopt with `error` set when one is wrong.
std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& args, std::string& error);

const char* serverUsage();

// The SQLite file used when --db is not given.
std::string defaultDatabasePath();

bool isPostgresUri(const std::string& db);

}  // namespace zs
