#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/Linked.h"
#include "items/AttritionItemInven.h"
#include "items/ItemLinks.h"
#include "items/MainItemInven.h"
#include "items/ResourceItemInven.h"
#include "items/ScrollItemInven.h"

// The grid whose open slots a purchase extends.
enum class TypeExtend : int { MAIN = 0, MATERIAL = 1, ATTRITION = 2 };

// The one inventory both heroes share: owned equipment, material stacks, scrolls and consumable
// stacks, the open slots of each grid and the free chest key flags. Scrolls and material stacks
// share one grid; consumables take no slot.
class Inventory : public Record<Inventory>, public Linked<ItemLinks> {
public:
    static constexpr const char* kTypeName = "Inventory";
    static constexpr const char* kStr = "Main";
    static constexpr int kMaxStack = 100;
    static constexpr int kStartOpenSlots = 19;
    static constexpr int kFreeKeyKinds = 3;

    Inventory() : Record(kStr) {}

    std::vector<MainItemInven> mainItems;
    std::vector<ResourceItemInven> resourceItems;
    std::vector<ScrollItemInven> scrollItems;
    std::vector<AttritionItemInven> attritionItems;
    int maxSlotMainItem = 40;  // authored: the size of every grid
    int currentOpenSlotMainItem = kStartOpenSlots;
    int currentOpenSlotResource = kStartOpenSlots;
    int currentOpenSlotAttrition = kStartOpenSlots;
    std::vector<int> freeKey{0, 0, 0};

    template <class V>
    void fields(V& v) {
        v("mainItems", mainItems);
        v("resourceItems", resourceItems);
        v("scrollItems", scrollItems);
        v("attritionItems", attritionItems);
        v("maxSlotMainItem", maxSlotMainItem);
        v("currentOpenSlotMainItem", currentOpenSlotMainItem);
        v("currentOpenSlotResource", currentOpenSlotResource);
        v("currentOpenSlotAttrition", currentOpenSlotAttrition);
        v("freeKey", freeKey);
    }

    // Reads the shipped values (the grid size) from content.
    bool loadShippedValues() { return loadShippedRecord(); }

    // Empty lists, 19 open slots per grid, no free keys, and the six white starting items, whose
    // keys end in 1 to 6 on a fresh install as the heroes' first-run slots expect.
    void initFirstTime() override;
    void loadFromFireBase() override { remoteNotSupported(); }

    // Adds an entry and saves. Equipment and scrolls need a free slot and are dropped without one;
    // material stacks fill up a partial stack first and then take new stacks of 100 while slots
    // last (the rest is lost); consumable stacks are never limited. Amounts below 1 add nothing.
    void pickUpAItem(const MainItemInven& item);
    void pickUpAItem(const ResourceItemInven& item);
    void pickUpAItem(const ScrollItemInven& item);
    void pickUpAItem(const AttritionItemInven& item);

    int getFreeSlotMain() const;
    // Scrolls and material stacks share these slots.
    int getFreeSlotResource() const;
    bool isFull() const { return false; }
    // Opens more slots of a grid, up to `maxSlotMainItem`; open slots never close. Saves.
    void extendSlot(TypeExtend type, int number);

    // Takes `number` of a material from its stacks, last stack first. Emptied stacks stay at 0 and
    // nothing is saved: the caller clears and saves (crafting does).
    void minusResourceItem(const std::string& code, int number);
    // The same for consumables; emptied stacks are removed and the record is saved.
    void minusAttrItem(const std::string& code, int number);
    void clearResList();
    void clearAttrList();

    // Sells what the entry names and pays its sale value through the current hero's wallet; saves.
    // Equipment and scrolls are sold whole by key; a material or consumable entry made by
    // ItemFactory::makeASellRes / makeASellAtt names a stack by key and the quantity to sell.
    // Refusals change nothing and pay nothing: "NOT_EXIST" when the key or its definition is not
    // there, "NOT_ENOUGHT_RES" for more than the stack holds, "FAIL" for a quantity below 1.
    void sellAItem(const MainItemInven& item);
    void sellAItem(const ScrollItemInven& item);
    void sellAItem(const ResourceItemInven& sale);
    void sellAItem(const AttritionItemInven& sale);

    // Exact key lookups; null when no entry has the key. Pointers last until the list changes.
    MainItemInven* getMainItemByKey(const std::string& key);
    const MainItemInven* getMainItemByKey(const std::string& key) const;
    ResourceItemInven* getResbyKey(const std::string& key);
    AttritionItemInven* getAttbyKey(const std::string& key);
    // Index of the first equipment entry with exactly that code, or -1.
    int getIDMainItemByCode(const std::string& code) const;
    // Everything owned of a code, over all its stacks.
    int getAllResByCode(const std::string& code) const;
    int getAllAttrByCode(const std::string& code) const;

    // Sets free chest key flag `id` (0 to 2; 1 means a free opening waits) and saves.
    void addFreeKey(int id, int value);
    bool hasFreeKey() const;

private:
    void addToResourceItem(const ResourceItemInven& item);
    void addToAttriItem(const AttritionItemInven& item);
    int getLastResourceItem(const std::string& code) const;
    int getLastAttriItem(const std::string& code) const;
    void removeFromResourceItem(const std::string& key, int number);
    void removeFromAttItem(const std::string& key, int number);
};
