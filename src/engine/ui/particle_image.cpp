/*
 * Turns the particles of a particle system into sprites on a canvas. Loading ties the two
 * together, and Emit writes two triangles for each particle.
 */
#include "engine/ui/particle_image.h"

#include "engine/render/particle_system.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(ParticleImage);

void ParticleImage::OnLoaded(const Content& source) {
    Graphic::OnLoaded(source);
    system = RequireComponent<ParticleSystem>();
    system->IsOnCanvas = true;
}

void ParticleImage::Emit(QuadWriter& quads) const {
    // One atlas region serves all the particles, so its resolution follows size.Max: 50 against a
    // sprite 100 wide asks for half the canvas's pixels per unit.
    const float scale = sprite ? system->size.Max / sprite.Size().x : 1;
    const AtlasRegion region = sprite.Region(quads.PixelsPerUnit() * scale);

    for (const Particle& particle : system->Particles()) {
        const Quaternion turn = AngleAxis(particle.Angle, axis::Forward);
        const float size = system->SizeOf(particle);
        // Subtracting a half makes each particle turn about its own centre.
        const auto corner = [&](float x, float y) {
            return QuadWriter::Corner{particle.Position + turn * Vector3(x - 0.5f, y - 0.5f, 0) * size,
                                      glm::mix(region.Uv.Min, region.Uv.Max, Vector2(x, y))};
        };
        const Color tint = color * system->ColorOf(particle);
        quads.AddTriangle(region.Page, std::array{corner(0, 0), corner(0, 1), corner(1, 1)}, tint);
        quads.AddTriangle(region.Page, std::array{corner(0, 0), corner(1, 1), corner(1, 0)}, tint);
    }
}

}  // namespace engine
