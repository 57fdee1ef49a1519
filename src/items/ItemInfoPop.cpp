/*
 * Draws the parts of a definition that item pop-ups share, and opens and closes the pop-up.
 * Switching the object on or off drives the subscription: while enabled, an inventory refresh
 * leads to the virtual redraw(), where a derived pop-up draws itself.
 */
#include "items/ItemInfoPop.h"

#include "items/InventoryManager.h"
#include "items/ItemRarity.h"
#include "items/NItem.h"
#include "items/OptionItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

zb::Color ItemInfoPop::rarityColor(int color) {
    const ItemRarity::Rgba c = ItemRarity::textColor(color);
    return zb::Color::rgba(c.r, c.g, c.b, c.a);
}

void ItemInfoPop::showItem(const NItem& define) {
    const zb::Color color = rarityColor(define.color);
    if (auto* i = icon.get()) i->sprite = define.icon;
    if (auto* t = nameTxt.get()) {
        t->setText(define.name);
        t->color = color;
    }
    if (auto* t = rarityTxt.get()) {
        t->setText(ItemRarity::label(define.color));
        t->color = color;
    }
    if (auto* t = sellValueTxt.get()) t->setText(define.getSellValue());
    if (auto* t = desTxt.get()) t->setText(define.getDes());
}

void ItemInfoPop::showOptions(const std::vector<zb::Ref<zb::Text>>& texts, const std::vector<OptionItem>& options,
                              int level) {
    // The loop runs over the texts, so options beyond the last text are not shown. With 4 texts
    // and 2 options, texts 0 and 1 are filled and 2 and 3 switched off.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        zb::Text* t = texts[i].get();
        if (!t) continue;
        const bool used = i < options.size();
        t->gameObject().setActive(used);
        if (used) t->setText(options[i].getOpDesRichText(level));
    }
}

void ItemInfoPop::show() {
    // Tested before activation, so showing a pop-up that is already up stays silent.
    if (!gameObject().activeSelf()) {
        SoundManager::play("PopUpOpen");
    }
    gameObject().setActive(true);
}

void ItemInfoPop::close() { gameObject().setActive(false); }

void ItemInfoPop::onEnable() {
    // The handler holds a bare this, so the id is kept for onDisable() to unsubscribe with.
    refreshSub_ = InventoryManager::onRefresh.subscribe([this](const ItemInven*) { redraw(); });
}

void ItemInfoPop::onDisable() { InventoryManager::onRefresh.unsubscribe(refreshSub_); }
