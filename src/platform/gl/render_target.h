#pragma once

#include "engine/base/math.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// Somewhere to draw: multisampled colour and depth for the scene, and the plain picture that they resolve to.
class RenderTarget {
public:
    explicit RenderTarget(engine::Vector2Int size);

    engine::Vector2Int Size() const { return size; }
    /// Premultiplied, with its rows from the bottom.
    GLuint Picture() const { return picture; }

    /// Clears the multisampled buffers, and directs drawing to them.
    void BeginScene() const;
    /// Makes the picture from them, and directs drawing to it.
    void Resolve() const;
    void BindPicture() const;
    void CopyToWindow(engine::Vector2Int origin) const;

private:
    void Copy(GLuint from, GLuint to, engine::Vector2Int origin) const;

    engine::Vector2Int size;
    GlRenderbuffer colorSamples;
    GlRenderbuffer depthSamples;
    GlTexture picture;
    GlFramebuffer sceneFramebuffer;
    GlFramebuffer pictureFramebuffer;
};

}  // namespace platform
