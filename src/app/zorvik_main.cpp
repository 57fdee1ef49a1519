#include <cstdio>

#include "platform/core/Engine.h"

int main() {
    zb::Engine engine;
    engine.runFrames(1);
    std::puts("ok");
    return 0;
}
