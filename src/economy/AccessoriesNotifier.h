#pragma once
#include <memory>

#include "platform/core/Event.h"
#include "ui/Notifier.h"

class Inventory;

// The red mark on the way to the chests: shown, counting 1, while the player holds a key of any
// kind or a free opening waits. It recounts whenever keys or free openings may have changed and
// whenever it is shown. The treasure tile's badge (TreasureNotifier) is the same rule.
class AccessoriesNotifier : public Notifier {
public:
    std::weak_ptr<Inventory> inventory;

    void onEnable() override;
    void onDisable() override;
    void setUI() override;

    // Whether the chests have something for the player.
    static bool chestsWaiting(const Inventory& inventory);

private:
    zb::Event<>::Id sub_ = 0;
};

class TreasureNotifier : public AccessoriesNotifier {};
