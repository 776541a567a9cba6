/*
 * Turns the settings of an image into quads and triangles for the painter. Paint picks one of four
 * ways: slices for a stretched sprite with borders, a sweep for a partial radial fill, wrapped
 * pieces for a shifted texture, and otherwise a single quad. Parts are given as shares from 0 to
 * 1, counted from the bottom left, which apply alike to the box and to the texture region. The
 * tweens at the end animate the fill and the colour.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace engine {
namespace {

// The part of a region between two points that are given as shares of it.
TextureRegion Part(const TextureRegion& region, const Box& shares) {
    const Box uv{region.uvBottomLeft, region.uvTopRight};
    return {region.texture, uv.At(shares.min), uv.At(shares.max)};
}

void PaintSlices(Painter& painter, const Image& image, const Box& box, float borderScale) {
    const Edges borders = image.sprite.Borders();
    const Vec2 size = image.sprite.Size();
    const TextureRegion region = image.sprite.Region(painter.SteadyPixelsPerUnit() * borderScale);
    // Borders that do not fit are squeezed.
    const auto scaleFor = [&](float length, float rim) {
        // Borders of 40 in all on a length of 30 get the scale 30 / 40 = 0.75, so they just meet
        // and leave no middle. A rim of 0 never reaches the division, as lengths are positive
        // here.
        return rim * borderScale > length ? length / rim : borderScale;
    };
    const float scaleX = scaleFor(box.Size().x, borders.left + borders.right);
    const float scaleY = scaleFor(box.Size().y, borders.top + borders.bottom);

    const float xs[] = {box.min.x, box.min.x + borders.left * scaleX, box.max.x - borders.right * scaleX, box.max.x};
    const float ys[] = {box.min.y, box.min.y + borders.bottom * scaleY, box.max.y - borders.top * scaleY, box.max.y};
    // Texture cuts use the unscaled borders, screen cuts the scaled ones. A border of 20 on a
    // sprite 100 wide ends at share 0.2, whatever width it is drawn at.
    const float us[] = {0, borders.left / size.x, 1 - borders.right / size.x, 1};
    const float vs[] = {0, borders.bottom / size.y, 1 - borders.top / size.y, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Drops slices without area: sides that have no border, and a middle that was squeezed
            // away.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            painter.Quad({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                         Part(region, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}), image.color);
        }
    }
}

// One triangle for each eighth of the turn, from the centre to the box's edge.
void PaintSweep(Painter& painter, const Image& image, const Box& box, const TextureRegion& region) {
    const Box uv{region.uvBottomLeft, region.uvTopRight};
    const auto corner = [&](Vec2 share) { return Painter::Corner{box.At(share), uv.At(share)}; };
    const auto rim = [&](float degrees) {
        // Sine goes to x and cosine to y, so that 0 degrees points up and angles grow clockwise; a
        // negated x mirrors the turn.
        const Vec2 way{std::sin(degrees * kDegToRad) * (image.isFillReversed ? -1.f : 1.f),
                       std::cos(degrees * kDegToRad)};
        // Stretches the direction until its longer part is 0.5, which puts it on the edge of the
        // unit square: 45 degrees lands on the corner (1, 1). Corners lie at odd multiples of 45
        // degrees, so between two steps the edge is straight and one triangle fits it.
        return corner(Vec2{0.5f, 0.5f} + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    const float sweep = image.fillAmount * 360;
    // A fill of 0.3 is a sweep of 108 degrees: wedges from 0 to 45, 45 to 90 and 90 to 108.
    for (int eighth = 0; float(eighth * 45) < sweep; ++eighth) {
        const auto from = float(eighth * 45);
        const Painter::Corner wedge[] = {corner({0.5f, 0.5f}), rim(from), rim(std::min(from + 45, sweep))};
        painter.ConvexPolygon(wedge, region.texture, image.color);
    }
}

void PaintShifted(Painter& painter, const Image& image, const Box& box, const TextureRegion& region) {
    const Box whole{{0, 0}, {1, 1}};
    const Vec2 offset = image.textureOffset;
    // Where a fresh copy of the picture begins, at least 0 and below 1. An offset of 0.25 gives
    // 0.75: the last quarter of the box shows the picture's first quarter, and the copy one to the
    // left fills the rest.
    const Vec2 seam{std::ceil(offset.x) - offset.x, std::ceil(offset.y) - offset.y};
    for (const Vec2 origin : {seam, seam - Vec2{1, 0}, seam - Vec2{0, 1}, seam - Vec2{1, 1}}) {
        const Box piece = whole.Intersection({origin, origin + Vec2{1, 1}});
        // On an axis without a shift the seam is 0, and the copies before it fall outside the box.
        if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
        painter.Quad({box.At(piece.min), box.At(piece.max)}, Part(region, {piece.min - origin, piece.max - origin}),
                     image.color);
    }
}

Box FilledShares(const Image& image) {
    Box shares{{0, 0}, {1, 1}};
    // A radial fill is cut by PaintSweep, so here it keeps the whole.
    if (image.fill == Image::Fill::Radial) return shares;
    float Vec2::* const axis = image.fill == Image::Fill::Horizontal ? &Vec2::x : &Vec2::y;
    if (image.isFillReversed) {
        // A reversed fill of 0.3 keeps the shares from 0.7 to 1.
        shares.min.*axis = 1 - Clamp01(image.fillAmount);
    } else {
        shares.max.*axis = Clamp01(image.fillAmount);
    }
    return shares;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    BIND_FIELDS(fields, sprite, fit, fill, fillAmount, isFillReversed, borderScale, isGrey);
}

Vec2 Image::NaturalSize(float width) const {
    const Vec2 size = sprite.Size();
    // Without borders the height follows the width: 200 x 100 at a width of 50 becomes 50 x 25.
    // With borders, or while the width is open, the sprite's own size stands.
    return sprite && width > 0 && sprite.Borders() == Edges{} ? size * (width / size.x) : size;
}

void Image::Paint(Painter& painter, const Box& box) const {
    // Written as a negation so that a fill that is not a number is turned away as well.
    if (!(fillAmount > 0) || box.Size().x <= 0 || box.Size().y <= 0 || !painter.CanSee(box)) return;
    if (isGrey) painter.UseGrey();

    const Box filled = FilledShares(*this);
    if (sprite.Borders() != Edges{} && fit == Fit::Stretch && fill != Fill::Radial) {
        // A sprite that stretches in width only keeps the shape of its ends at any height.
        const bool hasRigidHeight = sprite.Borders().top + sprite.Borders().bottom == 0;
        const float scale = hasRigidHeight ? box.Size().y / sprite.Size().y : 1;
        // The slices are laid out in the shortened box, so the far border moves with the fill
        // instead of being cut off.
        return PaintSlices(painter, *this, {box.At(filled.min), box.At(filled.max)}, borderScale * scale);
    }

    const Vec2 size = sprite ? sprite.Size() : box.Size();
    const Vec2 stretch{box.Size().x / size.x, box.Size().y / size.y};
    // Stretch takes the larger factor too, but uses it only to ask for the region.
    const float scale = fit == Fit::KeepAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    TextureRegion region = sprite.Region(painter.SteadyPixelsPerUnit() * scale);
    Box shown = box;
    if (fit == Fit::KeepAspect) {
        shown = {box.Centre() - size * scale / 2, box.Centre() + size * scale / 2};
    } else if (fit == Fit::Cover) {
        // The share of the picture that stays visible around its middle. A 100 x 100 sprite in a
        // 200 x 100 box has stretch (2, 1) and scale 2, so half is (0.5, 0.25): full width, and
        // the middle half of the height.
        const Vec2 middle{0.5f, 0.5f}, half = stretch / (2 * scale);
        region = Part(region, {middle - half, middle + half});
    }

    // The order decides which settings win: a partial radial fill ignores the offset, and a
    // shifted picture ignores a horizontal or vertical fill.
    if (fill == Fill::Radial && fillAmount < 1) return PaintSweep(painter, *this, shown, region);
    if (textureOffset != Vec2{}) return PaintShifted(painter, *this, shown, region);
    painter.Quad({shown.At(filled.min), shown.At(filled.max)}, Part(region, filled), color);
}

Tween tween::FillAmount(Image& image, float to, float duration) {
    return Custom(image, duration, [&image, to]() -> Apply {
        // The starting value is read when the outer function is called, not when it is handed
        // over, so the tween goes on from the fill of that moment.
        return [&image, to, from = image.fillAmount](float share) { image.fillAmount = Lerp(from, to, share); };
    });
}

Tween tween::Tint(Graphic& graphic, Color to, float duration) {
    return Custom(graphic, duration, [&graphic, to]() -> Apply {
        return [&graphic, to, from = graphic.color](float share) { graphic.color = Lerp(from, to, share); };
    });
}

REGISTER_COMPONENT(Image);

}  // namespace engine
