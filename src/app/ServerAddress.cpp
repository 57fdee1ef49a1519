/*
 * Checks a server address piece by piece and puts it together again in one uniform form. The text
 * is cut into scheme, authority and path, the authority then into host and port, with a branch of
 * its own for a bracketed host. The first rule broken fills error and returns nullopt; when none
 * is, the parts are joined with a lowercase scheme and no trailing slash.
 */
#include "app/ServerAddress.h"

#include <algorithm>
#include <cctype>

#include "app/LevelCode.h"

namespace {
// The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }
bool pathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~/%!$&'()*+,;=:@").find(c) !=
                                                             std::string_view::npos;
}
}  // namespace

std::optional<std::string> parseServerAddress(const std::string& text, std::string& error) {
    const auto refuse = [&](const std::string& why) {
        error = "--server " + quoteShort(text) + ": " + why;
        return std::nullopt;
    };
    std::string lower = text.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string scheme;
    if (lower.rfind("http://", 0) == 0) {
        scheme = "http";
    } else if (lower.rfind("https://", 0) == 0) {
        scheme = "https";
    } else {
        return refuse("must be an http:// or https:// address");
    }
    const std::string rest = text.substr(scheme.size() + 3);
    const auto pathAt = rest.find('/');
    const std::string authority = rest.substr(0, pathAt);
    std::string path = pathAt == std::string::npos ? std::string() : rest.substr(pathAt);
    // Not quoted back: the part before the @ may be a password.
    if (authority.find('@') != std::string::npos) {
        error = "--server: no user info (a name or secret before @) in the address";
        return std::nullopt;
    }
    if (rest.find_first_of("?#") != std::string::npos) return refuse("no query (?) or fragment (#) in the address");
    std::string host, port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) return refuse("an IPv6 host needs its closing ]");
        // The brackets stay part of the host, so its colons cannot be taken for the port's in the
        // result.
        host = authority.substr(0, close + 1);
        const std::string inside = authority.substr(1, close - 1);
        if (inside.empty() || inside.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos) {
            return refuse("not an IPv6 address in [ ]");
        }
        const std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return refuse("only a :port may follow the host");
            port = after.substr(1);
            if (port.empty()) return refuse("a : needs a port number after it");
        }
    } else {
        // An IPv6 address without brackets splits at its first colon and is refused: fe80::1
        // leaves :1 as its port.
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return refuse("a : needs a port number after it");
        }
        if (host.empty()) return refuse("no host");
        if (!std::all_of(host.begin(), host.end(), hostChar)) return refuse("not a host name");
    }
    if (!port.empty()) {
        // The limit of five digits is tested before stol runs, which keeps it from throwing on
        // text or huge numbers.
        const bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), [](unsigned char c) {
            return std::isdigit(c);
        });
        if (!digits || std::stol(port) < 1 || std::stol(port) > 65535) return refuse("the port must be 1 to 65535");
    }
    if (!std::all_of(path.begin(), path.end(), pathChar)) return refuse("the path holds a character of no address");
    while (!path.empty() && path.back() == '/') path.pop_back();
    return scheme + "://" + host + (port.empty() ? "" : ":" + port) + path;
}
