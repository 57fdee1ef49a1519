#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zs {

// Microseconds since 1970 (UTC); rows keep them so ties on the same second still order.
using Micros = std::int64_t;
Micros nowMicros();
// "YYYY-MM-DD HH:MM:SS" in UTC.
std::string utcText(Micros t);

struct ScoreRow {
    std::string name;
    std::string levelId;
    int time = 0;
    Micros created = 0;
    Micros modified = 0;
};

// A backup keyed by the SHA-256 of the player's identifier, never the identifier itself.
struct BackupWrite {
    std::string gameId;
    std::string deviceHash;
    std::string data;
    Micros at = 0;
};

struct ScoreWrite {
    std::string name;
    std::string levelId;
    int time = 0;
    Micros at = 0;
};

using Write = std::variant<BackupWrite, ScoreWrite>;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One back end. commit() is called from one thread only (the commit queue's); the reads from any.
// Failures throw StoreError with a message fit for the log.
class Store {
public:
    virtual ~Store() = default;
    // Every write in one transaction; returns once it is durable.
    virtual void commit(const std::vector<Write>& writes) = 0;
    virtual std::optional<std::string> backup(const std::string& gameId, const std::string& deviceHash) = 0;
    // A level's best rows: most time left first, ties to the one set earlier.
    virtual std::vector<ScoreRow> top(const std::string& levelId, int limit) = 0;
    virtual std::string describe() const = 0;
};

}  // namespace zs
