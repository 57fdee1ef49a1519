#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zb {

// Keys the game reads. Back ends (the window, the auto player, tests) report presses and releases;
// game code asks for down, held and up during the frame.
enum class Key : std::uint8_t {
    None, Space, Escape, Enter, Backspace, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    LeftShift, RightShift, LeftCtrl, RightCtrl, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// What the player last pressed with: labels that name controls follow it.
enum class InputDevice : std::uint8_t { Keyboard, Pad };

class Input {
public:
    void press(Key k);
    void release(Key k);
    void releaseAll();
    // Called at the end of the input phase's frame: down and up last one frame.
    void newFrame();

    bool keyDown(Key k) const { return down_[index(k)]; }
    bool key(Key k) const { return held_[index(k)]; }
    bool keyUp(Key k) const { return up_[index(k)]; }

    // Text the player typed (UTF-8, as the window's text events deliver it); readable for one frame.
    void typeText(std::string_view utf8) { pendingText_ += utf8; }
    const std::string& typedText() const { return typed_; }

    void useDevice(InputDevice d) { device_ = d; }
    InputDevice device() const { return device_; }

    static bool getKeyDown(Key k);
    static InputDevice lastDevice();
    static bool getKey(Key k);
    static bool getKeyUp(Key k);

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t kCount = static_cast<std::size_t>(Key::Count);
    std::array<bool, kCount> held_{}, down_{}, up_{};
    std::array<bool, kCount> pressedSince_{}, releasedSince_{};
    std::string pendingText_, typed_;
    InputDevice device_ = InputDevice::Keyboard;
};

}  // namespace zb
