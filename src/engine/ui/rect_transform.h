#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/insets.h"
#include "engine/ui/ui_parts.h"

namespace engine {

/// The transform of a UI object: a rectangle that hangs from two anchors in its parent's rectangle. The anchors and
/// the pivot are fractions from the bottom left; the object's position is that of its pivot.
class RectTransform final : public Transform {
public:
    /// Null for an object with a plain transform.
    static RectTransform* Of(const GameObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 point) { Change(pivot, point); }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition, position); }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition, depth}; }
    void SetAnchoredPosition3D(Vector3 position);

    /// How much larger it is than the space between its anchors: its size, when they coincide.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Change(sizeDelta, delta); }
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The rectangle in its own space, where the pivot is the origin.
    Rect LocalRect() const;
    Vector3 WorldCenter() const { return TransformPoint({LocalRect().Center(), 0}); }

    Vector3 LocalPosition() const override { return {AnchorPoint() + anchoredPosition, depth}; }
    void SetLocalPosition(Vector3 position) override;

    /// A layout group on its parent leaves it where it is.
    bool IgnoresLayout() const { return ignoreLayout; }

    UiParts Parts;

private:
    friend void Load(const Content& from, RectTransform& rect);

    void Change(Vector2& field, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    float depth = 0;
    bool ignoreLayout = false;
};

/// The rectangle of a component's object. Fails, naming the object's place in content, when it has none.
RectTransform& RectOf(const Component& component);
RectTransform& RectOf(const GameObject& object);

}  // namespace engine
