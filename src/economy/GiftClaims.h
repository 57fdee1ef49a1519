#pragma once
#include <set>
#include <string>

#include "items/Item.h"

struct Gift;
namespace Event {
struct StackGift;
}  // namespace Event

// What the gift screens and their badges may pay now: a state that says claimable and a definition
// entry that can be paid as it stands. Gift definitions may come from a remote source or an old
// save: a list may be short or long and an entry broken. A broken entry is shown empty and never
// claimable, each one logged once, so no definition can crash a screen or pay out wrongly.
class GiftClaims {
public:
    // A known kind, no negative amount, and a code that names a definition where the kind needs one.
    static bool payable(const Common::Item& item);
    static bool payable(const Gift& gift);

    // The day's, level's or growth gift's entry when it exists and can be paid, else null (a broken
    // one is logged the first time it is met).
    static const Common::Item* dailyItem(int day);
    static const Event::StackGift* vipGift(int level);
    static const Common::Item* grownItem(int id);

    static bool canClaimDaily(int day);
    static int firstClaimableDay();
    static bool canClaimVip(int level);
    // The current VIP level's gift waits.
    static bool vipGiftWaits();
    static bool canClaimGrown(int id);
    static bool anyGrownGift();
    // What the gifts button of the home screen counts: growth, VIP and calendar gifts.
    static bool anyEventGift();

    // Pays one reward of a gift: Item::reward(1), and one piece of equipment for an equipment
    // reward, which the catalogue's reward leaves to its caller.
    static void grant(const Common::Item& item);

    // The reward's picture as the reward views show it, with the reward kind's own picture where the
    // view table gives none (energy), and "x" + amount + its name for the gift message.
    static std::string picture(const Common::Item& item);
    static std::string rewardText(const Common::Item& item);
    // The message after a claim: "You receive: " + text, with the picture.
    static void showReceived(const std::string& text, const std::string& picture);
    static void click();

    // Writes the line once per `key` for the run (a redraw does not repeat it).
    static void logOnce(const std::string& key, const std::string& line);
    static void restoreInitialValues() { logged_.clear(); }

private:
    static inline std::set<std::string> logged_;
};
