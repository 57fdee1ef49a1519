#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace zb {
class RectTransform;
}

// The package carousel: one package at a time, Next and Back step through the six, the holder
// slides to the chosen stop at most `kStep` units a frame, and each arrow hides at its end.
class PackagesController : public zb::Component {
public:
    static constexpr int kCount = 6;
    static constexpr float kStep = 50.0f;
    // The holder's x for each package; set by the scene for its card width.
    std::array<float, kCount> stops{1336.0f, 882.0f, 428.0f, -26.0f, -480.0f, -934.0f};
    zb::Ref<zb::RectTransform> holder;
    zb::Ref<zb::GameObject> nextBtn;
    zb::Ref<zb::GameObject> backBtn;
    int index = 0;

    void start() override { setArrows(); }
    void next();
    void back();
    // The holder has reached the current stop.
    bool arrived() const;

private:
    void go(int to);
    void setArrows();
    zb::Routine slide();
    zb::RoutineHandle sliding_;
};
