/*
 * Turns command-line arguments into ServerOptions, starting from the defaults and overwriting what
 * is given. Parsing stops at the first bad argument with a message in error, and the half-filled
 * options are dropped. Rules that span two options are checked after the loop, because options may
 * come in any order. Two helpers cover the database setting: one builds the default file path, the
 * other tells a PostgreSQL URI from a path.
 */
#include "ServerOptions.h"

#include <charconv>
#include <cstdlib>

namespace zs {

namespace {

// The whole string must be the number: "12x" stops at 'x' and fails, as do an empty string, a
// leading space and a leading '+'. out may already be overwritten when the range test fails, so
// callers must not use it after false.
bool toLong(const std::string& s, long long lo, long long hi, long long& out) {
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

// "inf" and "nan" parse as numbers but fail here: infinity is above hi, and comparisons with NaN
// are false.
bool toDouble(const std::string& s, double lo, double hi, double& out) {
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

// "HOST:PORT"; an IPv6 host goes in brackets ("[::1]:8080").
bool splitListen(const std::string& s, std::string& host, int& port) {
    // The last colon separates the port, so "[::1]:8080" splits into "[::1]" and 8080, and the
    // brackets then come off to give "::1". ":8080" has no host and is refused.
    const auto colon = s.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string h = s.substr(0, colon);
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    long long p = 0;
    if (!toLong(s.substr(colon + 1), 0, 65535, p)) return false;
    // Written after both parts have passed, so a failed call leaves host and port as they were.
    host = h;
    port = static_cast<int>(p);
    return true;
}

}  // namespace

const char* serverUsage() {
    return "usage: zorvik-server [--listen HOST:PORT] [--db FILE|postgresql://...]\n"
           "  --listen HOST:PORT      where to accept connections (default 127.0.0.1:8080; port 0: a free one)\n"
           "  --db FILE|URI           SQLite file (default under $XDG_DATA_HOME/zorvik-brawl-server)\n"
           "                          or a postgresql:// URI\n"
           "  --threads N             worker threads, one per open connection (default 80)\n"
           "  --rate R --burst B      requests per second and burst per client address (default 20, 40;\n"
           "                          --rate 0 turns the limit off)\n"
           "  --idle-timeout MS       close a kept-alive connection silent this long (default 5000)\n"
           "  --request-timeout MS    a request must arrive whole within this (default 10000)\n"
           "  --keep-alive-max N      requests per connection (default 1000)\n"
           "  --pg-pool N             PostgreSQL read connections (default 32)\n";
}

std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Moves i on to the value, so the loop does not read it as an option. Whatever comes next
        // is taken, even with leading dashes: "--rate --burst" fails because "--burst" is not a
        // number. a still refers to the option itself, for the messages.
        const auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        // "--threads 1" gives the message "--threads: not a number in 2..4096: 1". The ranges
        // passed in below also keep the later casts to int and size_t free of overflow.
        const auto number = [&](long long lo, long long hi, long long& out) {
            if (!value()) return false;
            if (!toLong(v, lo, hi, out)) {
                error = a + ": not a number in " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + v;
                return false;
            }
            return true;
        };
        const auto real = [&](double& out) {
            if (!value()) return false;
            if (!toDouble(v, 0, 1e9, out)) {
                error = a + ": not a number of 0 or more: " + v;
                return false;
            }
            return true;
        };
        long long n = 0;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still gives an
            // error.
            o.help = true;
        } else if (a == "--listen") {
            if (!value()) return std::nullopt;
            if (!splitListen(v, o.host, o.port)) {
                error = "--listen wants HOST:PORT, got " + v;
                return std::nullopt;
            }
        } else if (a == "--db") {
            if (!value()) return std::nullopt;
            if (v.empty()) {
                error = "--db needs a file path or a postgresql:// URI";
                return std::nullopt;
            }
            o.db = v;
        } else if (a == "--threads") {
            if (!number(2, 4096, n)) return std::nullopt;
            o.threads = static_cast<std::size_t>(n);
        } else if (a == "--keep-alive-max") {
            if (!number(1, 1000000, n)) return std::nullopt;
            o.keepAliveMax = static_cast<std::size_t>(n);
        } else if (a == "--idle-timeout") {
            if (!number(1, 3600000, n)) return std::nullopt;
            o.idleTimeoutMs = static_cast<int>(n);
        } else if (a == "--request-timeout") {
            if (!number(1, 3600000, n)) return std::nullopt;
            o.requestTimeoutMs = static_cast<int>(n);
        } else if (a == "--pg-pool") {
            if (!number(1, 1000, n)) return std::nullopt;
            o.pgPool = static_cast<std::size_t>(n);
        } else if (a == "--rate") {
            if (!real(o.ratePerSecond)) return std::nullopt;
        } else if (a == "--burst") {
            if (!real(o.rateBurst)) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // With the limit off, "--rate 0 --burst 0" is accepted, since the burst then has no effect.
    if (o.ratePerSecond > 0 && o.rateBurst < 1) {
        error = "--burst must be at least 1 while --rate is on";
        return std::nullopt;
    }
    return o;
}

// An unset variable and an empty one are treated alike. With HOME=/srv/zs and no XDG_DATA_HOME the
// base is /srv/zs/.local/share; with neither it is the working directory.
std::string defaultDatabasePath() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/zorvik-brawl-server/zorvik-server.sqlite3";
}

bool isPostgresUri(const std::string& db) {
    // rfind from position 0 can match just at the start, so this is a prefix test. It is
    // case-sensitive, and a string without either prefix does not count as a URI.
    return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

}  // namespace zs
