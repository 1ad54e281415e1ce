#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh.h"
#include "platform/gl/device_copies.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/program.h"

namespace platform {

class TextureStore;

/// Draws the mesh batches of a pass, each with one instanced call.
class MeshPainter {
public:
    explicit MeshPainter(TextureStore& textures);

    void Sweep() { geometries.Sweep(); }
    /// Takes the pass's instances, for the calls of Paint that follow.
    void Begin(const engine::CameraPass& pass) const;
    void Paint(const engine::CameraPass& pass, std::span<const engine::MeshBatch> batches, engine::DrawStats& stats);

private:
    struct Geometry {
        explicit Geometry(const engine::Mesh& mesh);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    const Program& ProgramFor(const engine::Surface& surface) const;
    void SetSurface(const Program& program, const engine::Surface& surface);
    void PointAtInstances(size_t first) const;

    TextureStore& textures;
    /// By the bits of their variant.
    std::array<std::optional<Program>, 8> programs;
    DeviceCopies<engine::Mesh, Geometry> geometries;
    GlBuffer instances;
};

}  // namespace platform
