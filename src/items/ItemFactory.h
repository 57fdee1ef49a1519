#pragma once
#include <memory>
#include <string>

#include "items/AttritionItemInven.h"
#include "items/MainItemInven.h"
#include "items/ResourceItemInven.h"
#include "items/ScrollItemInven.h"

class MainItemsDefine;

// Makes inventory entries with fresh keys. Each family has its own counter in the preference store,
// read, raised by one and stored before the entry exists, so keys are never reused, even for an
// entry that is thrown away. Adding an entry to the inventory is the inventory's job.
class ItemFactory {
public:
    static constexpr const char* kMainCounter = "MAINITEM_ID";
    static constexpr const char* kResCounter = "RESITEM_ID";
    static constexpr const char* kAttrCounter = "ATTRITEM_ID";
    static constexpr const char* kScrollCounter = "SCROLLITEM_ID";
    static constexpr int kRandomResStack = 50;

    // The definition set the factory draws from; the data hub hands it over at start.
    static inline std::shared_ptr<const MainItemsDefine> itemDefine;
    static void init(std::shared_ptr<const MainItemsDefine> define) { itemDefine = std::move(define); }
    // The set given to init, else the data hub's; null when neither exists.
    static const MainItemsDefine* definitions();

    static MainItemInven makeAMainItem(const std::string& code);
    static ResourceItemInven makeAResItem(const std::string& code, int number);
    // The material at `index` of the definition list (material id - 1). Throws std::out_of_range
    // for an index the list does not have, before any counter moves.
    static ResourceItemInven makeAResItem(int index, int number);
    static AttritionItemInven makeAAttrItem(const std::string& code, int number);
    static ScrollItemInven makeAScrollItem(const std::string& code);
    static ScrollItemInven makeAScrollItem(int index);

    // Describe part of an existing stack (a sale); they take no counter value.
    static ResourceItemInven makeASellRes(const std::string& key, const std::string& code, int number);
    static AttritionItemInven makeASellAtt(const std::string& key, const std::string& code, int number);

    // A stack of 50 of a material, or one scroll, drawn uniformly among the definitions whose
    // rarity lies in [minColor, maxColor]. Throws std::out_of_range when none does.
    static ResourceItemInven makeRandomResItem(int minColor, int maxColor);
    static ScrollItemInven makeRandomScrollItem(int minColor, int maxColor);

    // Level data names materials and scrolls by number: material ids 1 to 12, scroll ids 1 to 30.
    // "" for an id the tables do not have.
    static std::string GetItemById(int id);
    static std::string GetScrollItemById(int id);
    // Material code to id - 1, or -1.
    static int ItemDictonary(const std::string& code);

    static void restoreInitialValues() { itemDefine.reset(); }

private:
    // The next number of a family: "|1" for the first entry ever made.
    static int nextNumber(const char* counterKey);
    static std::string newKey(const std::string& code, const char* counterKey);
    static const MainItemsDefine& requireDefinitions();
};
