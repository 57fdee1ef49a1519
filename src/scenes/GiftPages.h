#pragma once

namespace zb {
class GameObject;
}  // namespace zb
class DailyGiftManager;
class GiftGrown;
class VideoGift;
class VipGiftManager;

// The four pages of the gifts screen, each laid out in `page` (1280 x 500).
DailyGiftManager& buildDailyGiftPage(zb::GameObject& page);
VipGiftManager& buildVipGiftPage(zb::GameObject& page);
// The three growth gifts side by side.
void buildGrowthGiftPage(zb::GameObject& page);
VideoGift& buildVideoGiftPage(zb::GameObject& page);
