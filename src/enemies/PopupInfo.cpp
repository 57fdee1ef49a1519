/*
 * Gathers the enemies of the pool and the fight, drops duplicates and builds one EnemyInfo row for
 * each in the scroll view. Listing hangs on onEnable, so activating the object refreshes the rows,
 * while onShow refreshes by itself when the popup is already enabled. build makes the object
 * inactive first, then its parts, then the popup that refers to them. The rows are snapshots and
 * don't follow an enemy's later changes.
 */
#include "enemies/PopupInfo.h"

#include <algorithm>
#include <string>

#include "enemies/Enemies.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/EnemyInfo.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiBuilder.h"
#include "ui/Palette.h"

namespace {
constexpr float kWidth = 900.0f;
constexpr float kHeight = 600.0f;
constexpr float kListTop = 80.0f;
constexpr float kListMargin = 30.0f;
constexpr float kOpenSeconds = 0.3f;
}  // namespace

void PopupInfo::onShow() {
    // Already up (or closing) it is not enabled again, so it lists here instead.
    if (isActiveAndEnabled()) refresh();
    show();
}

void PopupInfo::onEnable() {
    refresh();
    PopupsBase::onEnable();
}

std::vector<Enemies*> PopupInfo::enemies() {
    std::vector<Enemies*> out;
    const auto add = [&out](const zb::Ref<Enemies>& ref) {
        Enemies* e = ref.get();
        // Enemies are compared by address, so two of the same name and level are both listed. A
        // reference whose enemy is gone is left out.
        if (e && std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    };
    // The pool is read first, so an enemy that is in both lists keeps its place among the pooled
    // ones.
    if (auto* pool = EnemiesPooling::instance()) {
        for (const auto& p : pool->listEnemy) add(p.enemy);
    }
    // A dying enemy goes to the pool while still on the field, so one enemy can be in two lists.
    if (fieldEnemies) {
        for (const auto& ref : fieldEnemies()) add(ref);
    }
    return out;
}

void PopupInfo::refresh() {
    for (auto& row : rows_) {
        if (auto* r = row.get()) zb::GameObject::destroy(&r->gameObject());
    }
    // Cleared before the check for content, so that rows() does not keep destroyed rows when there
    // is nowhere to put new ones.
    rows_.clear();
    auto* list = content.get();
    if (!list) return;
    const float width = list->size().x;
    int i = 0;
    for (const Enemies* e : enemies()) {
        auto& row = EnemyInfo::build(*list, "EnemyInfo" + std::to_string(i++), width);
        row.onShow(e->_name, e->level, e->damage, e->defend, e->HP);
        rows_.push_back(row.ref<EnemyInfo>());
    }
}

PopupInfo& PopupInfo::build(zb::Canvas& canvas) {
    using zb::UiBuilder;
    using zb::UiPlace;
    auto& root = UiBuilder::node(canvas, "PopupInfo", UiPlace::fill()).gameObject();
    // Hidden before the popup exists, so that building it lists nothing.
    root.setActive(false);
    auto& layer = root.addComponent<zb::Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = kSortingOrder;

    UiBuilder::panel(root, "Dim", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(root, "Panel", UiPlace::centered(kWidth, kHeight), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 14, kWidth, 52), "ENEMIES", 34, SceneStyle::kGold);
    // The list takes what the title and the margins leave of the panel: 840 wide (900 - 60) and
    // 490 high (600 - 80 - 30).
    auto& view = UiBuilder::scrollView(
        box, "List",
        UiPlace::at(kListMargin, kListTop, kWidth - 2 * kListMargin, kHeight - kListTop - kListMargin),
        zb::LayoutGroup::Kind::Column, 4.0f);
    auto& close = UiBuilder::button(box, "BtnClose", UiPlace::corner({1.0f, 0.0f}, 56, 56, -8, 8), "X");

    auto& anim = root.addComponent<zb::StateAnimator>();
    anim.unscaledTime = true;  // opened while the fight is paused too
    anim.addClip({"popupOpen", kOpenSeconds, false, {}});
    anim.addClip({"popupClose", kOpenSeconds, false, {}});
    auto& click = root.addComponent<zb::AudioSource>();
    click.clip = zb::AudioBackend::current().clip("ButtonClick");

    auto& popup = root.addComponent<PopupInfo>();
    popup.anim = anim.ref<zb::StateAnimator>();
    popup.parrent = root.ref();
    popup.audioSource = click.ref<zb::AudioSource>();
    popup.content = view.content;
    popup.btnClose = close.ref<zb::Button>();
    // The handler holds a reference and looks the popup up at each click, so a click after the
    // popup is gone does nothing.
    close.onClick.subscribe([self = popup.ref<PopupInfo>()] {
        if (auto* p = self.get()) p->onClose();
    });
    return popup;
}
