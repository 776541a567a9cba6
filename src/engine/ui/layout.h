// Lines up the active children of its object in a row, a column or a grid, in place of their anchors. A child's local
// position is an offset from the place that it is given, so leave it at zero. Layouts are worked out whenever somebody
// asks for a place, and so are never stale.
//
// A child whose anchor stretches across the line fills the layout's breadth; those that stretch along it share the
// room that is left. Where the layout's own `Rect` has a size of 0, it takes the size of its content.
#pragma once

#include "engine/ui/rect.h"

namespace engine {

class Layout : public Component {
public:
    enum class Direction { Row, Column, Grid };

    void Describe(Fields& fields) override;

    Direction direction = Direction::Column;
    Vec2 spacing;
    Edges padding;
    // Where the content lies when there is room to spare; written as a pivot is.
    Vec2 align{0.5f, 0.5f};
    // For a grid, whose cells are as large as its largest child.
    int columns = 3;

    // The size of the content with its padding; `width` is that of the layout's box, or 0 when that is still open.
    Vec2 NaturalSize(float width) const;
    // The box of each child inside `box`, by sibling index; nothing for those that are not laid out.
    std::vector<std::optional<Box>> Arrange(const Box& box) const;
};

}  // namespace engine
