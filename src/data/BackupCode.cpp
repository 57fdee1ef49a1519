/*
 * Makes backup codes and holds typed and stored text to one test. generate() packs random bytes
 * into base32, normalise() folds what a player enters and passes it to isWellFormed(), and
 * stored() applies the same test to what the preferences return. store() writes its argument
 * unchecked, so it has to be canonical already, or stored() will answer with an empty string.
 */
#include "data/BackupCode.h"

#include <array>
#include <cstdint>
#include <random>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '2' && c <= '7') return 26 + (c - '2');
    return -1;
}

}  // namespace

std::string BackupCode::generate() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Five bits a character; 128 bits fill 25 characters and three bits of the 26th.
    std::string code;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::uint8_t b : bytes) {
        // Old bits drop off the top of the unsigned buffer without harm: at most 4 wait from the
        // previous byte, so no more than 12 are in use.
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 5) {
            code += kAlphabet[(buffer >> (bits - 5)) & 31u];
            bits -= 5;
        }
    }
    // After 16 bytes three bits remain and move up by two: 101 becomes 10100, which is 20, the
    // letter U.
    if (bits > 0) code += kAlphabet[(buffer << (5 - bits)) & 31u];
    return code;
}

std::string BackupCode::grouped(const std::string& code) {
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && i % kGroup == 0) out += '-';
        out += code[i];
    }
    return out;
}

std::optional<std::string> BackupCode::normalise(const std::string& typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '0') c = 'O';
        if (c == '1') c = 'I';
        if (c == '8') c = 'B';
        code += c;
        // Gives up at the 27th kept character, so a long paste is not gathered whole.
        if (code.size() > kLength) return std::nullopt;
    }
    if (!isWellFormed(code)) return std::nullopt;
    return code;
}

bool BackupCode::isWellFormed(const std::string& code) {
    if (code.size() != kLength) return false;
    for (char c : code) {
        if (valueOf(c) < 0) return false;
    }
    // The last character carries three bits of the identifier and two zero bits.
    return (valueOf(code.back()) & 3) == 0;
}

std::string BackupCode::stored() {
    std::string code = zb::PrefStore::get().getString(kPrefKey);
    if (code.empty() || isWellFormed(code)) return code;
    zb::Log::error("the stored backup code is not well formed; the player is asked to sign in again");
    return {};
}

void BackupCode::store(const std::string& code) { zb::PrefStore::get().setString(kPrefKey, code); }
