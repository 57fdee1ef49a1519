/*
 * Gathers key changes as they arrive and publishes them once a frame: newFrame moves the collected
 * downs, ups and typed text to where keyDown, keyUp and typedText read them, while key follows the
 * held state at once.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace zb {

void Input::press(Key k) {
    // A repeated press of a held key is not a new down.
    if (!held_[index(k)]) pressedSince_[index(k)] = true;
    held_[index(k)] = true;
}

void Input::release(Key k) {
    if (held_[index(k)] || pressedSince_[index(k)]) releasedSince_[index(k)] = true;
    held_[index(k)] = false;
}

void Input::releaseAll() {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (held_[i]) release(static_cast<Key>(i));
    }
}

void Input::newFrame() {
    // A press and release between two frames still shows as one down and one up.
    down_ = pressedSince_;
    up_ = releasedSince_;
    pressedSince_.fill(false);
    releasedSince_.fill(false);
    typed_ = std::move(pendingText_);
    pendingText_.clear();
}

bool Input::getKeyDown(Key k) { return Engine::current().input().keyDown(k); }
InputDevice Input::lastDevice() { return Engine::current().input().device(); }
bool Input::getKey(Key k) { return Engine::current().input().key(k); }
bool Input::getKeyUp(Key k) { return Engine::current().input().keyUp(k); }

}  // namespace zb
