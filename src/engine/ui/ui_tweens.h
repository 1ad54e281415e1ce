#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

// Each of these is owned by the component that it changes, unless it is given another owner.
namespace engine {

Tween TweenFade(CanvasGroup& group, float alpha, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);
Tween TweenColor(Graphic& graphic, Color to, float duration);

Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration);
/// These leave the other axis free.
Tween TweenAnchoredX(RectTransform& rect, float to, float duration);
Tween TweenAnchoredY(RectTransform& rect, float to, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vector2 to, float duration);

/// To a normalized position, where 1 is the top.
Tween TweenVerticalScroll(ScrollView& view, float to, float duration);

}  // namespace engine
