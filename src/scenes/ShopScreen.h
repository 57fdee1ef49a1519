#pragma once

namespace zb {
class Canvas;
class GameObject;
}  // namespace zb

// The shop ("Shop"): the package carousel, the ruby packs, the single items and the bundles sold
// for ruby on four tabs, with the VIP progress under them. Hidden until opened.
zb::GameObject& buildShopScreen(zb::Canvas& canvas);

// The sandbox store's confirm dialog ("TestPurchase"), drawn above every screen and message of the
// canvas it is built on.
zb::GameObject& buildTestPurchaseDialog(zb::Canvas& canvas);
