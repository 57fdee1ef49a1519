#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zb {

// Lays out the active children of its object one after another: a row from the left, a column from
// the top, or a grid of equal cells filled row by row. Rows and columns keep each child's size; grid
// cells get cellSize. With fitContent the object's length along the flow (a column's and a grid's
// height, a row's width) follows its children, unless its anchors stretch it that way: what a scroll
// view's content needs. Runs every late update, and at once through layout().
class LayoutGroup : public Component {
public:
    enum class Kind : std::uint8_t { Row, Column, Grid };
    struct Padding {
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    };

    Kind kind = Kind::Column;
    float spacing = 0.0f;
    Padding padding;
    Vec2 cellSize{100.0f, 100.0f};
    // Grid columns; 0 fits as many as the width allows (at least one).
    int columns = 0;
    bool fitContent = false;

    void layout();
    void lateUpdate() override { layout(); }
};

}  // namespace zb
