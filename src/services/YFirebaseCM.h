#pragma once
#include "platform/core/Component.h"

// Cloud-messaging facade: keeps its single instance; no messaging service is connected.
class YFirebaseCM : public zb::Component {
public:
    static inline zb::Ref<YFirebaseCM> ins;
    void awake() override;
};
