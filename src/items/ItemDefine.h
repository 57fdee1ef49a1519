#pragma once
#include <string>
#include <vector>

#include "items/ItemEnums.h"
#include "platform/core/Transform.h"

class MainItemsDefine;

// The reward views' table: a name, picture and display scale per reward kind, and the pictures
// and names of random scrolls by rarity. Materials, keys, scrolls and equipment take their picture
// and name from their own definitions.
class ItemDefine {
public:
    static constexpr const char* kContentPath = "Defs/ItemDefine";

    struct Scale {
        float x = 1.0f;
        float y = 1.0f;
        template <class V>
        void fields(V& v) {
            v("x", x);
            v("y", y);
        }
    };

    struct Item {
        std::string name;
        std::string code;
        int type = 0;  // Common::ItemTypeUI
        std::string icon;
        Scale scale;

        template <class V>
        void fields(V& v) {
            v("name", name);
            v("code", code);
            v("type", type);
            v("icon", icon);
            v("scale", scale);
        }
        Common::ItemTypeUI getType() const { return static_cast<Common::ItemTypeUI>(type); }
        // The entry's own picture and name, for the kinds that have no definition of their own
        // (gold, ruby, skips, energy); "" for the others.
        std::string getIcon() const;
        std::string getName() const;
    };

    std::vector<Item> items;
    std::vector<std::string> scrollIcons;  // by rarity
    std::vector<std::string> scrollName;   // by rarity

    template <class V>
    void fields(V& v) {
        v("items", items);
        v("scrollIcons", scrollIcons);
        v("scrollName", scrollName);
    }

    bool loadShipped();

    // The first entry of that kind, or null.
    const Item* getItem(Common::ItemTypeUI type) const;
    // Picture and name of a reward; "" when its code names nothing, so a broken reward shows blank
    // rather than failing the screen.
    std::string getIcon(Common::ItemTypeUI type, const std::string& code) const;
    std::string getName(Common::ItemTypeUI type, const std::string& code) const;
    zb::Vec2 getScale(Common::ItemTypeUI type) const;

private:
    template <class F>
    std::string describe(Common::ItemTypeUI type, const std::string& code, F&& entryText,
                         const std::vector<std::string>& byColor, bool wantIcon) const;
};

namespace Common {
using ItemDefine = ::ItemDefine;
}  // namespace Common
