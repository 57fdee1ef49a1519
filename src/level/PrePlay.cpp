#include "level/PrePlay.h"

#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "platform/core/Log.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj) {
    if (auto* o = obj.get()) o->setActive(true);
}
}  // namespace

bool PrePlay::payAndLoad() {
    DataHolder* hub = DataHolder::Instance();
    PlayerData* player = hub ? hub->playerData.get() : nullptr;
    if (!player) return false;
    try {
        player->addEnergy(-kEnergyCost);
    } catch (const GameError& e) {
        zb::Log::info(std::string("play refused: ") + e.what());
        lastRefusal = e.code();
        if (e.code() == "NOT_ENOUGHT_ENERGY") show(notEnoughtStamina);
        return false;
    }
    lastRefusal.clear();
    show(canvasLoading);
    return true;
}

void PrePlay::play() {
    DataHolder* hub = DataHolder::Instance();
    if (hub && hub->inventory && hub->inventory->getFreeSlotResource() < kFreeSlotsNeeded) {
        checkSlotFrom = "PLAY";
        lastRefusal = "BAG_FULL";
        show(outSlotItems);
        return;
    }
    if (!payAndLoad()) return;
    if (PlayerData* player = hub ? hub->playerData.get() : nullptr) {
        player->playCount += 1;
        player->save();
    }
}

void PrePlay::onIgnore() {
    if (auto* o = outSlotItems.get()) o->setActive(false);
    if (checkSlotFrom == "PLAY") payAndLoad();
}
