#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace engine {

/// Changes the colour of this renderer alone, which owns the tween.
Tween TweenColor(Renderer& renderer, Color to, float duration);

}  // namespace engine
