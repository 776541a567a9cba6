/*
 * Works out the boxes of an object's children in two stages. `Measure` sizes the children that
 * take part, then `InLine` or `InGrid` gives them offsets that run right and down from the
 * content's top left corner. `NaturalSize` needs only the resulting size, while `Arrange` turns
 * the offsets into boxes whose y runs upward. Nothing is stored between calls.
 */
#include "engine/ui/layout.h"

#include "engine/ui/placement.h"

namespace engine {
namespace {

struct Item {
    // Kept because skipped children leave gaps, so an item's index is not its child's.
    int sibling;
    Vec2 size;
    // Takes a share of the room that is left along the line.
    bool grows;
};

// The items with their places, to the right of and below the content's top left corner.
struct Arrangement {
    std::vector<Item> items;
    std::vector<Vec2> offsets;
    Vec2 size;
};

std::vector<Item> Measure(const Layout& layout, Vec2 room) {
    const bool isRow = layout.direction == Layout::Direction::Row;
    const bool isColumn = layout.direction == Layout::Direction::Column;
    const Object& object = layout.GetObject();
    std::vector<Item> items;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (!object.Child(i).IsActive()) continue;
        const Sizing sizing(object.Child(i), true);
        if (sizing.ignoresLayout) continue;
        // A room of 0 along the line means that its length is still open, so a stretching child
        // then keeps its measured size.
        const bool grows =
            (isRow && sizing.StretchesX() && room.x > 0) || (isColumn && sizing.StretchesY() && room.y > 0);
        items.push_back({i, sizing.SizeIn({isColumn ? room.x : 0, isRow ? room.y : 0}), grows});
    }
    return items;
}

Arrangement InLine(const Layout& layout, Vec2 room) {
    const bool isRow = layout.direction == Layout::Direction::Row;
    // Member pointers let the same steps serve rows and columns.
    float Vec2::* const along = isRow ? &Vec2::x : &Vec2::y;
    float Vec2::* const across = isRow ? &Vec2::y : &Vec2::x;

    Arrangement line{Measure(layout, room)};
    // Each item below takes off one spacing, but n items have only n - 1 gaps, hence the extra
    // one. With a room of 300, spacing 10, fixed items of 50 and 70 and one that grows, 310 - 60 -
    // 80 - 10 leaves it 160.
    float spare = room.*along + layout.spacing.*along;
    for (const Item& item : line.items) {
        spare -= layout.spacing.*along + (item.grows ? 0 : item.size.*along);
        line.size.*across = std::max(line.size.*across, item.size.*across);
    }
    const auto growers = std::ranges::count(line.items, true, &Item::grows);

    float next = 0;
    for (Item& item : line.items) {
        // Fixed items that overfill the line leave a negative rest, which counts as 0.
        if (item.grows) item.size.*along = std::max(0.f, spare / float(growers));
        Vec2& offset = line.offsets.emplace_back();
        offset.*along = next;
        // Offsets in a row run down from the top but `align.y` runs up from the bottom, so it is
        // reversed: 1 gives offset 0.
        offset.*across = (line.size.*across - item.size.*across) * (isRow ? 1 - layout.align.y : layout.align.x);
        line.size.*along = next + item.size.*along;
        next = line.size.*along + layout.spacing.*along;
    }
    return line;
}

Arrangement InGrid(const Layout& layout) {
    Arrangement grid{Measure(layout, {})};
    Vec2 cell;
    for (const Item& item : grid.items) cell = {std::max(cell.x, item.size.x), std::max(cell.y, item.size.y)};
    // At least one column, since the count divides below.
    const int columns = std::max(layout.columns, 1);
    for (int i = 0; i < std::ssize(grid.items); ++i) {
        const int row = i / columns;
        const Vec2 corner = (cell + layout.spacing) * Vec2{float(i % columns), float(row)};
        // A smaller item sits in the middle of its cell, whatever `align` says.
        grid.offsets.push_back(corner + (cell - grid.items[i].size) / 2);
        grid.size = {std::max(grid.size.x, corner.x + cell.x), corner.y + cell.y};
    }
    return grid;
}

Arrangement ArrangeIn(const Layout& layout, Vec2 room) {
    return layout.direction == Layout::Direction::Grid ? InGrid(layout) : InLine(layout, room);
}

}  // namespace

void Layout::Describe(Fields& fields) {
    BoxPoint namedAlign{align};
    fields.Bind("align", namedAlign);
    BIND_FIELDS(fields, direction, spacing, padding, columns);
}

Vec2 Layout::NaturalSize(float width) const {
    const Vec2 rim{padding.left + padding.right, padding.top + padding.bottom};
    // The height stays open at 0. A width smaller than the padding, or an open one, becomes 0 too.
    return ArrangeIn(*this, {std::max(0.f, width - rim.x), 0}).size + rim;
}

std::vector<std::optional<Box>> Layout::Arrange(const Box& box) const {
    const Box room = box.Inset(padding);
    const Arrangement content = ArrangeIn(*this, room.Size());
    // With a room 100 high, content 40 high and `align.y` 0.5, the content's bottom lies 30 up and
    // its top 70 up.
    const Vec2 topLeft = room.min + (room.Size() - content.size) * align + Vec2{0, content.size.y};

    std::vector<std::optional<Box>> slots(GetObject().ChildCount());
    for (size_t i = 0; i < content.items.size(); ++i) {
        const Item& item = content.items[i];
        const Vec2 corner = topLeft + Vec2{content.offsets[i].x, -content.offsets[i].y - item.size.y};
        slots[item.sibling] = Box{corner, corner + item.size};
    }
    return slots;
}

REGISTER_COMPONENT(Layout);

}  // namespace engine
