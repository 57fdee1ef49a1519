#pragma once
#include "platform/core/Component.h"

namespace zb {

// What the world view shows: the camera object's position is the centre of the view, and the view
// is `orthographicSize` world units from its centre to its top edge (so 2 x that tall), as wide as
// the window's shape makes it. The renderer adds the camera's shake states on top.
class Camera : public Component {
public:
    float orthographicSize = 5.4f;
    // Screen shake on or off (a player setting); the renderer reads it.
    static inline bool shakeEnabled = true;

    static Camera* main();
    void awake() override;
    void onDestroy() override;
    static void restoreInitialValues();

private:
    static inline Ref<Camera> main_;
};

}  // namespace zb
