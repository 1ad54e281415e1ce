#pragma once

#include <optional>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace engine {

/// The surface that the game is shown on, as the platform reports it. Screen points are pixels from the bottom left.
class Screen : public Current<Screen> {
public:
    static Vector2Int Size() { return Instance().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static void SetSize(Vector2Int pixels) { Instance().size = glm::max(pixels, 1); }

    /// The part that no notch or rounded corner covers: all of it, unless the platform has said otherwise.
    static Rect SafeArea() { return Instance().safeArea.value_or(Rect{{}, Size()}); }
    static void SetSafeArea(std::optional<Rect> area) { Instance().safeArea = area; }

private:
    Vector2Int size{540, 960};
    std::optional<Rect> safeArea;
};

}  // namespace engine
