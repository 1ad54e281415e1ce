/*
 * Makes a renderer's colour, and its alpha alone, open to animation by name; setting the alpha
 * rewrites the current colour with just that channel replaced.
 */
#include "engine/animation/animated_property.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

float AlphaOf(const Renderer& renderer) {
    return renderer.GetColor().a;
}

void SetAlpha(Renderer& renderer, float alpha) {
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

[[maybe_unused]] const bool areRenderPropertiesRegistered[] = {
    AnimatedProperty::Register<Renderer>("color", &Renderer::GetColor, &Renderer::SetColor),
    AnimatedProperty::Register<Renderer>("alpha", AlphaOf, SetAlpha),
};

}  // namespace
}  // namespace engine
