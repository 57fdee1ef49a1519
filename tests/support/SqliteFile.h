#pragma once
#include <filesystem>
#include <string>

namespace zbtest {

// Raw work on an SQLite file behind the game's back, as a damaged disk or another program would.
void zeroPage(const std::filesystem::path& file, long page, long pageSize = 4096);  // page 1 is the first
long pageCount(const std::filesystem::path& file, long pageSize = 4096);
// The first page from `from` on that holds rows (not a value's overflow, whose loss SQLite cannot
// see); 0 when there is none.
long firstTablePage(const std::filesystem::path& file, long from, long pageSize = 4096);
void execSql(const std::filesystem::path& file, const std::string& sql);
// "ok", or what SQLite's integrity check found.
std::string integrityCheck(const std::filesystem::path& file);

}  // namespace zbtest
