#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Brings the layout of an object and of everything active below it up to date at once. Otherwise it happens once in
/// a frame, before drawing.
void RebuildLayout(const GameObject& object);
/// The same for every canvas.
void RebuildAllLayouts();

/// Places the active children of its object, in order, for as long as it is enabled. It anchors them to its top left
/// corner, except along an axis on which they stretch.
class LayoutGroup : public Component {
public:
    const Insets& Padding() const { return padding; }

    virtual void Arrange() const = 0;
    /// The size that just holds the children.
    virtual Vector2 PreferredSize() const = 0;

    FIELDS(padding, alignment)

protected:
    struct Alignment {
        Vector2 Point{0.5f, 1};
        friend void Load(const Content& from, Alignment& alignment) { alignment.Point = LoadRectPoint(from); }
    };

    template <class Call>
    void ForEachChild(Call call) const {
        for (const GameObject* child : Object().Children()) {
            RectTransform* rect = child->IsActiveSelf() ? RectTransform::Of(*child) : nullptr;
            if (rect && !rect->IgnoresLayout()) call(*rect);
        }
    }
    Rect InnerRect() const { return padding.Shrink(RectOf(*this).LocalRect()); }
    /// `min` is the bottom left corner, in the group's own space.
    static void Place(RectTransform& child, Vector2 min, Vector2 size);

    Insets padding;
    Alignment alignment;

private:
    void OnCreate() final;
};

/// A row or a column. Children keep their size; those that stretch along the line share the room that is left, and
/// those that stretch across it fill its breadth.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }

    void Arrange() const final;
    Vector2 PreferredSize() const final;

    FIELDS_WITH_BASE(LayoutGroup, spacing)

protected:
    explicit LineLayout(int axis) : along(axis) {}

private:
    struct Measure {
        Vector2 size;
        int stretchingCount = 0;
    };

    Measure MeasureChildren() const;

    int along;
    float spacing = 0;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) { alignment.Point.y = 0.5f; }
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Rows of equal cells, from the top left.
class GridLayout final : public LayoutGroup {
public:
    void Arrange() const override;
    Vector2 PreferredSize() const override;

    FIELDS_WITH_BASE(LayoutGroup, cellSize, spacing, columns)
    void OnLoaded(const Content& source) const;

private:
    /// Columns and rows in use.
    Vector2Int Shape() const;
    Vector2 SizeOf(Vector2Int shape) const;

    Vector2 cellSize{100};
    Vector2 spacing;
    /// As many as fit when 0.
    int columns = 0;
};

/// Keeps its object as wide or as tall as the object's layout group, or else its graphics, would like.
class FitToContent final : public Component {
public:
    void Fit() const;

    FIELDS(width, height)

private:
    void OnCreate() override;

    Vector2 WantedSize() const;

    bool width = false;
    bool height = false;
};

}  // namespace engine
