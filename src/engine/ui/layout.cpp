/*
 * Sizes and places rectangles from their contents. A rebuild walks down the tree, arranging each
 * group before its children, and on the way back up fits each object to its content and arranges
 * the group again. Groups measure their children for this, and a fitter asks the group on its
 * object or, without one, the graphics there. A child whose anchors differ on an axis counts as
 * stretching on it, and groups keep those anchors so that the next pass sees the same.
 */
#include "engine/ui/layout.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

glm::bvec2 Stretches(const RectTransform& rect) {
    return glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
}

/// A rectangle of that size, within `area` or overflowing it, such that the two share the point `alignment`.
Rect Aligned(Vector2 size, const Rect& area, Vector2 alignment) {
    // With a size of 40 in 0 to 100, an alignment of 0.5 gives 30 to 70. A size of 140 overflows
    // evenly, from -20 to 120.
    const Vector2 min = area.Min + (area.Size() - size) * alignment;
    return {min, min + size};
}

}  // namespace

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(FitToContent);

void RebuildLayout(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const LayoutGroup* group = rect ? rect->Parts.Layouts.Running() : nullptr;
    const FitToContent* fitter = rect ? rect->Parts.Fitters.Running() : nullptr;

    // Widths pass down before heights come back up, since wrapped text needs the one to know the other.
    if (group) group->Arrange();
    for (const GameObject* child : object.Children()) {
        if (child->IsActiveSelf()) RebuildLayout(*child);
    }
    // The children have their final sizes by now. Fitting changes this rectangle, so the group has
    // to be arranged once more after it.
    if (fitter) fitter->Fit();
    if (group) group->Arrange();
}

void RebuildAllLayouts() {
    Canvases::Instance().Layout();
}

void LayoutGroup::Place(RectTransform& child, Vector2 min, Vector2 size) {
    constexpr Vector2 TopLeft{0, 1};
    const auto stretches = Stretches(child);
    // Axes that do not stretch are pinned to the top left corner. The others keep their anchors,
    // or the child would no longer count as stretching.
    child.SetAnchors(glm::mix(TopLeft, child.AnchorMin(), stretches), glm::mix(TopLeft, child.AnchorMax(), stretches));
    child.SetSize(size);
    // The position is that of the pivot: a minimum of 10, a size of 40 and a pivot of 0.5 give 30.
    // The depth is kept.
    child.SetLocalPosition({min + size * child.Pivot(), child.AnchoredPosition3D().z});
}

void LayoutGroup::OnCreate() {
    RectOf(*this).Parts.Layouts.Add(*this);
}

void LineLayout::Arrange() const {
    const Rect inner = InnerRect();
    Measure measure = MeasureChildren();
    Vector2 stretched = inner.Size();
    if (measure.stretchingCount > 0) {
        // Stretching children share what is left. In a width of 300, fixed ones of 100 and 60 and
        // two stretching ones with a spacing of 10 take 190, so each of the two gets 55. With no
        // room left they get 0.
        const float room = std::max(inner.Size()[along] - measure.size[along], 0.0f);
        stretched[along] = room / static_cast<float>(measure.stretchingCount);
        measure.size[along] += room;
    }

    const Rect line = Aligned(measure.size, inner, alignment.Point);
    float taken = 0;
    ForEachChild([&](RectTransform& child) {
        const Vector2 size = glm::mix(child.Size(), stretched, Stretches(child));
        Vector2 min = Aligned(size, inner, alignment.Point).Min;
        // Rows run from the left, columns from the top down. As y grows upward, a top of 200 with
        // 50 taken puts a child of height 30 at 120.
        min[along] = along == 0 ? line.Min.x + taken : line.Max.y - taken - size.y;
        Place(child, min, size);
        taken += size[along] + spacing;
    });
}

Vector2 LineLayout::PreferredSize() const {
    return MeasureChildren().size + padding.Total();
}

LineLayout::Measure LineLayout::MeasureChildren() const {
    const int across = 1 - along;
    Measure measure;
    float gap = 0;
    ForEachChild([&](const RectTransform& child) {
        // A stretching child asks for nothing on its stretching axis, but its spacing still
        // counts.
        const Vector2 size = glm::mix(child.Size(), {}, Stretches(child));
        // The gap is 0 before the first child and the spacing from then on, so three children of
        // 20 with a spacing of 5 take 70.
        measure.size[along] += std::exchange(gap, spacing) + size[along];
        measure.size[across] = std::max(measure.size[across], size[across]);
        measure.stretchingCount += Stretches(child)[along];
    });
    return measure;
}

void GridLayout::OnLoaded(const Content& source) const {
    source.Field("cellSize").Require(cellSize.x > 0 && cellSize.y > 0, "a size above 0");
    source.Field("columns").Require(columns >= 0, "a count of columns, or 0");
}

void GridLayout::Arrange() const {
    const Vector2Int shape = Shape();
    const Rect block = Aligned(SizeOf(shape), InnerRect(), alignment.Point);
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        // With three columns, index 4 falls in column 1 of row 1. Without children this never
        // runs, so the shape's zero width divides nothing.
        const Vector2 offset = Vector2(index % shape.x, index / shape.x) * (cellSize + spacing);
        Place(child, {block.Min.x + offset.x, block.Max.y - offset.y - cellSize.y}, cellSize);
        ++index;
    });
}

Vector2 GridLayout::PreferredSize() const {
    return SizeOf(Shape()) + padding.Total();
}

Vector2Int GridLayout::Shape() const {
    int count = 0;
    ForEachChild([&](const RectTransform&) { ++count; });
    if (count == 0) return {};

    constexpr float RoundingSlack = 0.01f;
    // The last column has no spacing after it, so one is added to the width: cells of 90 with a
    // spacing of 10 fit three times in 290. The slack keeps such an exact fit from being rounded
    // down to two.
    const int fitting = SaturateTo<int>((InnerRect().Size().x + spacing.x + RoundingSlack) / (cellSize.x + spacing.x));
    // At least 1, as the next line divides by it, and at most the count, so that a single short
    // row is aligned by its real width.
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 children in rows of 3 need 3 rows.
    return {perRow, (count + perRow - 1) / perRow};
}

Vector2 GridLayout::SizeOf(Vector2Int shape) const {
    return glm::max(Vector2(shape) * (cellSize + spacing) - spacing, 0.0f);
}

void FitToContent::Fit() const {
    RectTransform& rect = RectOf(*this);
    if (width) rect.SetWidth(WantedSize().x);
    // The wanted size is worked out again, since the new width may change how text wraps or how
    // many columns fit.
    if (height) rect.SetHeight(WantedSize().y);
}

void FitToContent::OnCreate() {
    RectOf(*this).Parts.Fitters.Add(*this);
}

Vector2 FitToContent::WantedSize() const {
    const UiParts& parts = RectOf(*this).Parts;
    // A running group takes precedence over graphics on the same object. Among several graphics
    // the largest counts on each axis, and with none the size is zero.
    if (const LayoutGroup* group = parts.Layouts.Running()) return group->PreferredSize();
    Vector2 size;
    parts.Graphics.ForEachRunning([&](const Graphic& graphic) { size = glm::max(size, graphic.PreferredSize()); });
    return size;
}

}  // namespace engine
