/*
 * Turns an SQLite result code into a phrase for the player with SQLite's own message after it; a
 * code without a phrase gives the message alone.
 */
#include "platform/store/StoreWords.h"

#include <sqlite3.h>

namespace zb {

std::string storeErrorWords(int sqliteCode, const std::string& sqliteText) {
    const char* words = nullptr;
    // Extended codes keep the primary code in the low byte, so SQLITE_IOERR_WRITE (778) masks to
    // 10, SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
        case SQLITE_FULL: words = "the disk is full"; break;
        case SQLITE_READONLY: words = "the save file or its folder is read-only"; break;
        case SQLITE_PERM:
        case SQLITE_AUTH: words = "the game has no permission to write its save"; break;
        case SQLITE_CANTOPEN: words = "the save file cannot be opened (a missing or read-only folder?)"; break;
        case SQLITE_IOERR: words = "the disk reported a read or write error"; break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: words = "the save file is damaged"; break;
        default: break;
    }
    return words ? std::string(words) + ": " + sqliteText : sqliteText;
}

}  // namespace zb
