#pragma once
#include "platform/core/Component.h"

// Sits in the first scene and starts the ad service as soon as it is created. Coming back to that
// scene brings a new copy; the service is started only once per run.
class init : public zb::Component {
public:
    void awake() override;
};
