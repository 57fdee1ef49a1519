/*
 * Makes inventory entries and translates level data numbers into item codes. The index and random
 * forms first pick a definition, then hand its code to the form that takes a code, which draws a
 * fresh key from the family's counter. Those two need definitions from init or the installed links
 * and throw without them; the code forms need none and do not check the code.
 */
#include "items/ItemFactory.h"

#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "items/ItemEnums.h"
#include "items/ItemLinks.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Random.h"
#include "platform/store/PrefStore.h"

namespace {
// Material ids as level data writes them; entry i is id i + 1.
constexpr std::array<const char*, 12> kMaterialCodes = {
    "VAI-THO", "THAO-MOC",    "DA-THU",  "LONG-VU",       "GO-TRON",       "DA-VU-TRU",
    "CAT",     "DA-TINH-ANH", "MAI-RUA", "DRAGON-ENERGY", "LINHHON-NAVEX", "RANGNANH-KHIDOT"};

// Scroll ids run in blocks of five by kind, each block from GREEN to RED.
const std::vector<std::string>& scrollCodes() {
    // Built on the first call and shared afterwards. Id 1 is "ARMOR-TARV-GREEN-SCROLL", id 6 is
    // "SHOE-TARV-GREEN-SCROLL" and id 30 is "GLOVER-TARV-RED-SCROLL".
    static const std::vector<std::string> codes = [] {
        // This order fixes the scroll ids and differs from MainItemType. Sorting it by the enum
        // would turn ids 6 to 10 from SHOE into RING.
        const std::array<MainItemType, 6> kinds = {MainItemType::ARMOR, MainItemType::SHOE,
                                                   MainItemType::RING,  MainItemType::AMULET,
                                                   MainItemType::PANTS, MainItemType::GLOVER};
        std::vector<std::string> out;
        for (MainItemType kind : kinds) {
            for (int color = static_cast<int>(ItemColor::GREEN); color <= static_cast<int>(ItemColor::RED);
                 ++color) {
                out.push_back(ItemEnums::kindCode(static_cast<int>(kind)) + "-TARV-" +
                              ItemEnums::colorCode(color) + "-SCROLL");
            }
        }
        return out;
    }();
    return codes;
}

// The reverse of kMaterialCodes, built once on first use. It holds positions from zero, so "CAT"
// maps to 6 although its id is 7.
const std::map<std::string, int>& materialIndex() {
    static const std::map<std::string, int> index = [] {
        std::map<std::string, int> out;
        for (std::size_t i = 0; i < kMaterialCodes.size(); ++i)
            out.emplace(kMaterialCodes[i], static_cast<int>(i));
        return out;
    }();
    return index;
}

// Draws one definition whose rarity lies within both bounds, inclusive. The result refers into the
// given list, so it lasts only as long as that list is unchanged. A minColor above maxColor
// matches nothing and throws.
template <class T>
const T& pick(const std::vector<T>& list, int minColor, int maxColor, const char* family) {
    std::vector<const T*> found;
    for (const auto& d : list) {
        if (d.color >= minColor && d.color <= maxColor) found.push_back(&d);
    }
    if (found.empty()) {
        throw std::out_of_range(std::string("no ") + family + " of rarity " + std::to_string(minColor) +
                                " to " + std::to_string(maxColor));
    }
    // Relies on range leaving out its upper bound: three matches give index 0, 1 or 2. The check
    // above ensures there is at least one.
    return *found[static_cast<std::size_t>(zb::Random::range(0, static_cast<int>(found.size())))];
}
}  // namespace

// A set given to init takes precedence over the links until restoreInitialValues drops it. The
// plain pointer does not keep the set alive, so fetch it again rather than store it.
const MainItemsDefine* ItemFactory::definitions() {
    if (itemDefine) return itemDefine.get();
    const ItemLinks* links = ItemLinks::installed;
    return links ? links->mainItems() : nullptr;
}

// For callers that cannot go on without definitions. std::out_of_range derives from
// std::logic_error, so a handler for the latter also catches a bad index.
const MainItemsDefine& ItemFactory::requireDefinitions() {
    const MainItemsDefine* defs = definitions();
    if (!defs) throw std::logic_error("item definitions are not loaded");
    return *defs;
}

int ItemFactory::nextNumber(const char* counterKey) {
    auto& store = zb::PrefStore::get();
    // The raised number is stored before it is returned: a counter at 41 is saved as 42, and 42
    // goes into the key.
    store.setInt(counterKey, store.getInt(counterKey) + 1);
    return store.getInt(counterKey);
}

// Code "RING-TARV-RED" with number 42 gives "RING-TARV-RED|42". The number runs across the whole
// family, so two codes of one family do not share it.
std::string ItemFactory::newKey(const std::string& code, const char* counterKey) {
    return code + "|" + std::to_string(nextNumber(counterKey));
}

MainItemInven ItemFactory::makeAMainItem(const std::string& code) {
    MainItemInven item;
    item.code = code;
    item.key = newKey(code, kMainCounter);
    item.level = 0;
    return item;
}

ResourceItemInven ItemFactory::makeAResItem(const std::string& code, int number) {
    ResourceItemInven item;
    item.code = code;
    item.key = newKey(code, kResCounter);
    item.number = number;
    return item;
}

ResourceItemInven ItemFactory::makeAResItem(int index, int number) {
    const auto& list = requireDefinitions().resourceItem;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range("no material at index " + std::to_string(index));
    }
    return makeAResItem(list[static_cast<std::size_t>(index)].code, number);
}

AttritionItemInven ItemFactory::makeAAttrItem(const std::string& code, int number) {
    AttritionItemInven item;
    item.code = code;
    item.key = newKey(code, kAttrCounter);
    item.number = number;
    return item;
}

ScrollItemInven ItemFactory::makeAScrollItem(const std::string& code) {
    ScrollItemInven item;
    item.code = code;
    item.key = newKey(code, kScrollCounter);
    return item;
}

ScrollItemInven ItemFactory::makeAScrollItem(int index) {
    const auto& list = requireDefinitions().scrollItems;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range("no scroll at index " + std::to_string(index));
    }
    return makeAScrollItem(list[static_cast<std::size_t>(index)].code);
}

// Keeps the key of the existing stack, which ties the sale to that stack; a fresh key would match
// no entry. The number is the part being sold.
ResourceItemInven ItemFactory::makeASellRes(const std::string& key, const std::string& code, int number) {
    ResourceItemInven item;
    item.code = code;
    item.key = key;
    item.number = number;
    return item;
}

AttritionItemInven ItemFactory::makeASellAtt(const std::string& key, const std::string& code, int number) {
    AttritionItemInven item;
    item.code = code;
    item.key = key;
    item.number = number;
    return item;
}

ResourceItemInven ItemFactory::makeRandomResItem(int minColor, int maxColor) {
    // The draw comes first, so when no material fits, the exception leaves the counter untouched.
    return makeAResItem(pick(requireDefinitions().resourceItem, minColor, maxColor, "material").code,
                        kRandomResStack);
}

ScrollItemInven ItemFactory::makeRandomScrollItem(int minColor, int maxColor) {
    return makeAScrollItem(pick(requireDefinitions().scrollItems, minColor, maxColor, "scroll").code);
}

std::string ItemFactory::GetItemById(int id) {
    // Ids start at 1 and the table at 0: id 7 reads position 6, "CAT", while 0 and 13 give "".
    if (id < 1 || static_cast<std::size_t>(id) > kMaterialCodes.size()) return "";
    return kMaterialCodes[static_cast<std::size_t>(id - 1)];
}

// Id 12 is position 11, the second rarity of the third block: "RING-TARV-BLUE-SCROLL".
std::string ItemFactory::GetScrollItemById(int id) {
    const auto& codes = scrollCodes();
    if (id < 1 || static_cast<std::size_t>(id) > codes.size()) return "";
    return codes[static_cast<std::size_t>(id - 1)];
}

// Returns the position, not the id: "CAT" gives 6, and GetItemById needs 7 to get back to it. The
// result suits makeAResItem's index only while the definition list keeps the table's order.
int ItemFactory::ItemDictonary(const std::string& code) {
    const auto& index = materialIndex();
    auto it = index.find(code);
    return it == index.end() ? -1 : it->second;
}
