/*
 * Damages, inspects and edits an SQLite file in two ways: page by page through file streams at
 * computed offsets, and with SQL through a connection opened for that one call. The page functions
 * number pages from 1, as SQLite does, and rely on the caller's page size matching the file's.
 * They combine: firstTablePage() picks a page worth damaging, zeroPage() wipes it and
 * integrityCheck() tells what SQLite then sees.
 */
#include "support/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace zbtest {

void zeroPage(const std::filesystem::path& file, long page, long pageSize) {
    // Opening for both reading and writing keeps the existing content; opening for output alone
    // would empty the file first.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from 1 but offsets from 0: page 3 of 4096 bytes starts at byte 8192.
    f.seekp((page - 1) * pageSize);
    const std::vector<char> zeros(static_cast<std::size_t>(pageSize), 0);
    f.write(zeros.data(), pageSize);
}

long pageCount(const std::filesystem::path& file, long pageSize) {
    // The division drops an incomplete last page: 10000 bytes at 4096 a page count as 2.
    return static_cast<long>(std::filesystem::file_size(file)) / pageSize;
}

long firstTablePage(const std::filesystem::path& file, long from, long pageSize) {
    std::ifstream f(file, std::ios::binary);
    // Page 1 is skipped even when asked for, because it begins with the database header and its
    // first byte is therefore not a page type.
    for (long page = std::max(2L, from); page <= pageCount(file, pageSize); ++page) {
        f.seekg((page - 1) * pageSize);
        char kind = 0;
        // b-tree pages, leaf or interior, of a table or of a keyed table (an index b-tree)
        if (f.get(kind) && (kind == 0x02 || kind == 0x05 || kind == 0x0A || kind == 0x0D)) return page;
    }
    return 0;
}

void execSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before SQLite frees it, and the connection is closed before the throw,
    // so a failing statement leaves no open handle behind.
    const std::string why = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("sql: " + why);
}

std::string integrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* o, int, char** v, char**) {
                auto& s = *static_cast<std::string*>(o);
                // Called once per result row; several findings are joined as "first; second".
                // Returning 0 lets the query go on to the next row.
                s += (s.empty() ? "" : "; ") + std::string(v[0] ? v[0] : "NULL");
                return 0;
            },
            &out, nullptr);
    } else {
        // The text belongs to the connection, so it is copied out before the close below.
        out = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace zbtest
