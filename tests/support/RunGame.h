#pragma once
#include <string>
#include <vector>

namespace zbtest {

// The game as the command line starts it (its options read, then run), between fresh globals,
// with what it printed. The code is -1 when the options are refused, which fails the test.
struct GameRun {
    int code = -1;
    std::string out;
    std::string err;
};
GameRun runGameWith(const std::vector<std::string>& args);

}  // namespace zbtest
