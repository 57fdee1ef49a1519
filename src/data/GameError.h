#pragma once
#include <stdexcept>
#include <string>

// A refused game operation. The message is the fixed code text ("NOT_ENOUGHT_GOLD", "NOT_EXIST",
// "FAIL", ...) that the calling screen compares to choose its own message.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& code) : std::runtime_error(code) {}
    std::string code() const { return what(); }
};
