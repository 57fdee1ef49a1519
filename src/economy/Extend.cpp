/*
 * Sells extra open slots for one inventory grid at a time. `type` selects that grid and drives the
 * title, the room count and the purchase, so init sets it before redrawing. setUI turns the room
 * left into enabled or disabled offer buttons, and buySlot repeats the check itself before it
 * charges. The offer numbers come from authored JSON, with a built-in list to fall back on.
 */
#include "economy/Extend.h"

#include <nlohmann/json.hpp>

#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "items/InventoryManager.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace {

const std::vector<int> kDefaultOffers{10, 50};

Inventory* inventory() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->inventory.get() : nullptr;
}

PlayerData* player() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

void setText(const zb::Ref<zb::Text>& t, const std::string& s) {
    if (zb::Text* text = t.get()) text->setText(s);
}

}  // namespace

const char* Extend::sectionName(TypeExtend type) {
    switch (type) {
        case TypeExtend::MAIN:
            return "EQUIPMENT";
        case TypeExtend::MATERIAL:
            return "MATERIALS";
        case TypeExtend::ATTRITION:
            return "KEYS";
    }
    return "";
}

std::vector<int> Extend::offeredNumbersFrom(const std::string& jsonText) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the fallback below.
    const auto j = nlohmann::json::parse(jsonText, nullptr, false);
    if (!j.is_object() || !j.contains("slotOffers") || !j["slotOffers"].is_array()) {
        zb::Log::error(std::string("content ") + kOffersResource +
                       " needs a list \"slotOffers\"; offering 10 and 50");
        return kDefaultOffers;
    }
    std::vector<int> out;
    for (const auto& v : j["slotOffers"]) {
        // Read as long long and bounded before the int conversion, so 3000000000 is refused rather
        // than narrowed. A value such as 10.0 is a float in JSON and is left out too.
        if (v.is_number_integer() && v.get<long long>() >= 1 && v.get<long long>() <= 1000) {
            out.push_back(v.get<int>());
        } else {
            zb::Log::error(std::string("content ") + kOffersResource + ": " + v.dump() +
                           " is not a number of slots; left out");
        }
    }
    if (out.empty()) {
        zb::Log::error(std::string("content ") + kOffersResource + " offers nothing; offering 10 and 50");
        return kDefaultOffers;
    }
    return out;
}

std::vector<int> Extend::offeredNumbers() {
    auto text = zb::Engine::current().content().loadText(kOffersResource);
    return text ? offeredNumbersFrom(*text) : kDefaultOffers;
}

int Extend::openSlots(const Inventory& inv, TypeExtend type) {
    switch (type) {
        case TypeExtend::MAIN:
            return inv.currentOpenSlotMainItem;
        case TypeExtend::MATERIAL:
            return inv.currentOpenSlotResource;
        case TypeExtend::ATTRITION:
            return inv.currentOpenSlotAttrition;
    }
    return 0;
}

int Extend::roomLeft(const Inventory& inv, TypeExtend type) {
    // All three sections are measured against maxSlotMainItem. With a maximum of 100, 60 open
    // slots leave 40; 100 or more leave 0, never a negative number.
    const int room = inv.maxSlotMainItem - openSlots(inv, type);
    return room > 0 ? room : 0;
}

void Extend::onEnable() {
    setUI();
}

void Extend::init(TypeExtend section) {
    type = section;
    setUI();
}

void Extend::setUI() {
    setText(titleTxt, std::string("EXTEND ") + sectionName(type));
    const Inventory* inv = inventory();
    // Without an inventory the room counts as 0, which turns off every offer of one slot or more.
    const int room = inv ? roomLeft(*inv, type) : 0;
    if (inv) {
        const std::string open = std::to_string(openSlots(*inv, type)) + " of " +
                                 std::to_string(inv->maxSlotMainItem) + " slots open";
        setText(roomTxt, room > 0 ? open + ": room for " + std::to_string(room) + " more"
                                  : open + ": the grid is full");
    }
    if (const PlayerData* p = player()) setText(rubyTxt, "Your ruby: " + p->getRubyString());
    for (const Offer& offer : offers) {
        if (zb::Button* b = offer.button.get()) b->interactable = offer.number <= room;
    }
}

void Extend::buySlot(int number) {
    Inventory* inv = inventory();
    PlayerData* p = player();
    if (!inv || !p || number < 1) return;
    // Buttons are only as fresh as the last setUI, so the room is checked again here; the redraw
    // then brings them up to date.
    if (number > roomLeft(*inv, type)) {
        zb::Log::info("extend " + std::string(sectionName(type)) + ": no room for " + std::to_string(number) +
                      " more slots; nothing bought");
        setUI();
        return;
    }
    try {
        // The charge comes before the slots open: a GameError leaves through the catch, and
        // extendSlot is not reached. Buying 50 adds -300 ruby, buying 10 adds -80.
        p->addRuby(-priceOf(number));
    } catch (const GameError& e) {
        zb::Log::info(std::string("extend refused: ") + e.what());
        // Only this exact code opens the message panel; other refusals are just logged.
        if (e.code() == "NOT_ENOUGHT_RUBY") {
            if (zb::GameObject* panel = notEnoughRuby.get()) panel->setActive(true);
        }
        return;
    }
    inv->extendSlot(type, number);
    SoundManager::play("PayRuby");
    InventoryManager::refresh();
    gameObject().setActive(false);
}
