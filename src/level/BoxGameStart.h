#pragma once
#include "platform/core/Component.h"

class GameManager;

// The start box: the hero walking into it starts the next wave.
class BoxGameStart : public zb::Component {
public:
    static constexpr const char* kName = "boxGameStart";
    zb::Ref<GameManager> _gameManager;
    void onTriggerEnter2D(zb::Collider2D& other) override;
};
