/*
 * The last camera to awake becomes the main one; main() searches the scenes when that reference is
 * empty.
 */
#include "platform/core/Camera.h"

#include "platform/core/FindInstance.h"

namespace zb {

Camera* Camera::main() {
    return findInstance(main_);
}

void Camera::awake() {
    main_ = ref<Camera>();
}

void Camera::onDestroy() {
    // An older camera going away must not clear a newer one's place.
    if (main_.get() == this) main_.reset();
}

void Camera::restoreInitialValues() {
    main_.reset();
    shakeEnabled = true;
}

}  // namespace zb
