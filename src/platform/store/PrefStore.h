#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zb {

// The key-value preference store: int, float and string values in an SQLite database
// prefs(key, type, value), in WAL mode. Sets and deletes are held in memory until `commit`, which
// the engine calls at the end of every frame: a frame's saves go to disk as one transaction (the
// last value of a key wins), so a level end writes one small commit instead of a burst, and a crash
// never loses or tears a committed frame. Reads see the held values first, so nobody in the game can
// tell a held save from a written one. Automatic checkpoints are off during play (they stall a
// write); the engine checkpoints at scene loads and at exit, and a checkpoint commits first.
//
// Every stored value is also kept in memory from the open on (a save is a few hundred kilobytes at
// most), so reads never touch the disk, and a file that turns out to be damaged (at the open or at
// any later write) is healed: it is moved aside, a fresh file is started and everything the store
// holds is written into it at once, so nothing that was read is lost.
class PrefStore {
public:
    enum class Type { Missing, Int, Float, String };

    // Opens (or creates) the database and holds it exclusively while the game runs. A file that is
    // not a readable database, fails its quick check or holds a prefs table of another shape is moved
    // aside to "<file>.corrupt" (numbered when taken) and a fresh store is started with every value
    // that could still be read; nothing is deleted. A row of an unknown type, a NULL value or a value
    // of another kind than its type says is kept as a string under "<key>.corrupt" and logged. A save
    // in use by another running game, a read-only one, or one that cannot be opened for another
    // reason, throws std::runtime_error and is left untouched.
    explicit PrefStore(const std::filesystem::path& file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string_view value);

    // A missing key, or one stored with another type, reads as 0, 0.0 or "".
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    bool hasKey(const std::string& key) const;
    Type typeOf(const std::string& key) const;
    void deleteKey(const std::string& key);
    std::vector<std::string> keys() const;

    // Writes the held saves in one transaction. A failed write (disk full, a read-only or locked file)
    // keeps every held save for the next try and logs once until a commit succeeds again; false then.
    bool commit();
    // Saves held for the next commit, and transactions written since the store opened.
    std::size_t pendingCount() const { return pending_.size(); }
    long long commits() const { return commits_; }

    // Commits what is held, then writes the log into the database file and truncates it.
    void checkpoint();
    void setAutoCheckpoint(bool on);

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged database file was last moved, if it was.
    const std::optional<std::filesystem::path>& quarantinedFile() const { return quarantined_; }
    // How often the store healed since it opened.
    int heals() const { return heals_; }
    // The words for the player after a heal, once: empty afterwards until the next heal.
    std::string takeHealNotice();

    // The store of the running engine.
    static PrefStore& get();

private:
    enum class Opened { Ok, Damaged, Failed };
    // A held set (Int, Float or String) or delete (Missing).
    struct Held {
        Type type = Type::Missing;
        long long i = 0;
        double f = 0;
        std::string s;
    };
    using Values = std::unordered_map<std::string, Held>;
    const Held* held(const std::string& key) const;
    const Held* value(const std::string& key) const;
    bool write(const std::string& key, const Held& value);
    Opened open(std::string& why);
    bool sameShape(std::string& why);
    bool quickCheck(std::string& why);
    // Reads every row into rows_; false when the reading stopped at damage (what was read is kept).
    bool readRows(std::string& why);
    void takeRow(sqlite3_stmt* row);
    void keepOddRow(const std::string& key, const std::string& text, const std::string& why);
    // Moves the damaged file aside and starts a fresh one holding every known value.
    bool heal(const std::string& why);
    void moveAside();
    bool damaged(int code) const;
    void close();
    sqlite3_stmt* prepare(const char* sql);

    std::filesystem::path file_;
    std::optional<std::filesystem::path> quarantined_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    Values rows_;     // what the file holds
    Values pending_;  // held for the next commit
    long long commits_ = 0;
    int heals_ = 0;
    bool healing_ = false;
    std::string healNotice_;
    bool failing_ = false;  // the last commit failed and was logged
};

}  // namespace zb
