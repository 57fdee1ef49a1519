#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"

namespace zb {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace zb
class NItem;

// One cell of an inventory grid: an open cell that is empty, a locked cell (not bought yet), or an
// item with its picture, its rarity (frame colour and label) and, for stacks, its number. Every
// widget is optional. A click is the slot's own business.
class InventorySlot : public zb::Component {
public:
    enum class State { Empty, Locked, Filled };

    static constexpr zb::Color kEmptyColor = zb::Color::rgba(0.22f, 0.25f, 0.40f, 0.95f);
    static constexpr zb::Color kLockedColor = zb::Color::rgba(0.07f, 0.07f, 0.10f, 0.95f);

    zb::Ref<zb::Image> background;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Text> rarityTxt;
    zb::Ref<zb::Text> numberTxt;
    zb::Ref<zb::GameObject> lockMark;
    zb::Ref<zb::Button> button;

    State state() const { return state_; }

    void showEmpty();
    void showLocked();

    // What a click does on a filled slot.
    virtual void onClick() = 0;

protected:
    // The picture, frame and label of a definition; the number hidden.
    void showItem(const NItem& define);
    void showNumber(int number);
    // Hides what only some kinds of slot show (marks, second pictures).
    virtual void clearExtras() {}

private:
    void setState(State s);
    State state_ = State::Empty;
};
