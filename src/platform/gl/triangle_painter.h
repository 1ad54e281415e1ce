#pragma once

#include "engine/render/graphics_device.h"
#include "engine/render/triangle_list.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/program.h"

namespace platform {

class TextureStore;

/// Draws triangle lists: the sky, labels in the world, and the UI. Blending and the depth test are the caller's to set.
class TrianglePainter {
public:
    explicit TrianglePainter(TextureStore& textures);

    /// `offsetToClip` takes positions relative to `origin`.
    void Paint(const engine::TriangleList& list, engine::Vector3 origin, const engine::Matrix4& offsetToClip,
               engine::DrawStats& stats);

private:
    TextureStore& textures;
    Program program;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

}  // namespace platform
