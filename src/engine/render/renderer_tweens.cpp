/*
 * Animates a renderer's colour through its own getter and setter.
 */
#include "engine/render/renderer_tweens.h"

namespace engine {

Tween TweenColor(Renderer& renderer, Color to, float duration) {
    return TweenProperty(renderer, &Renderer::GetColor, &Renderer::SetColor, to, duration);
}

}  // namespace engine
