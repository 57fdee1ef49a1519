#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "economy/ChestsData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Color.h"

namespace zb {
class Image;
class RectTransform;
class Text;
}  // namespace zb
class ChestCountDown;
class Inventory;
class ItemSlotWhenOpenChest;

// The treasure screen: four chests opened with a key of their kind, bought for ruby when no key is
// held, ten at once with ten keys or for nine times the ruby, and free after a countdown for the
// three lower kinds. Every reward goes straight into the inventory and shows in the reveal panel.
class ChestManager : public zb::Component {
public:
    static constexpr int kTen = 10;
    // Body and lid colours of each kind's chest.
    static constexpr std::array<zb::Color, ChestsData::kKinds> kBodyColors{
        zb::Color::rgba(0.55f, 0.58f, 0.64f), zb::Color::rgba(0.85f, 0.62f, 0.12f),
        zb::Color::rgba(0.30f, 0.75f, 0.95f), zb::Color::rgba(0.80f, 0.20f, 0.25f)};
    static constexpr std::array<zb::Color, ChestsData::kKinds> kLidColors{
        zb::Color::rgba(0.75f, 0.78f, 0.84f), zb::Color::rgba(1.0f, 0.82f, 0.30f),
        zb::Color::rgba(0.60f, 0.90f, 1.0f), zb::Color::rgba(1.0f, 0.45f, 0.40f)};

    struct KindRow {
        zb::Ref<zb::Text> keyCountTxt;
        zb::Ref<zb::GameObject> btnFree;
        zb::Ref<zb::GameObject> btnRubyX1;
        zb::Ref<zb::GameObject> btnKeyX1;
        zb::Ref<zb::GameObject> btnRubyX10;
        zb::Ref<zb::GameObject> btnKeyX10;
        zb::Ref<zb::Text> countdownTxt;
    };
    std::array<KindRow, ChestsData::kKinds> rows;
    zb::Ref<zb::GameObject> x1Panel;
    zb::Ref<zb::GameObject> x10Panel;
    zb::Ref<ItemSlotWhenOpenChest> x1Item;
    std::vector<zb::Ref<ItemSlotWhenOpenChest>> x10Items;
    // Every chest picture of the reveal panels, painted in the opened kind's colours.
    std::vector<zb::Ref<zb::Image>> chestBodies;
    std::vector<zb::Ref<zb::Image>> chestLids;
    zb::Ref<ChestCountDown> countDown;
    std::shared_ptr<ChestsData> chests = std::make_shared<ChestsData>();
    // The records it spends from and grants into; the hub's unless set.
    std::weak_ptr<Inventory> inventory;
    // The opening animation: how far the lids rise, over a fifth of a second, before the rewards
    // appear one a frame.
    static constexpr float kLidRise = 40.0f;
    // Whether a menu tour is running: a single key is then not spent, so a press during a tour
    // cannot use up a key the player never meant to use. Set by the tour; unset, no tour runs.
    static inline std::function<bool()> isTutorialing;
    static void restoreInitialValues() { isTutorialing = nullptr; }

    void awake() override;
    void onEnable() override;

    // Each true when the opening happened; a refusal changes nothing.
    bool useX1Key(int type);
    bool buyX1Key(int type);
    bool freex1(int type);
    bool usex10Key(int type);
    bool buyx10Key(int type);
    void setUI();

private:
    std::shared_ptr<Inventory> inv() const;
    bool roomFor(int rewards) const;
    bool payRuby(int price);
    void setChestImage(int type);
    void showPanel(bool ten);
    void grant(ItemSlotWhenOpenChest* view, int type);
    void afterOpening(int type, const char* count);
    zb::Routine reveal(bool ten);
    zb::RoutineHandle revealing_;
    std::vector<float> lidRest_;
};
