#include "platform/gl/render_target.h"

#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

/// Every OpenGL ES 3.0 device has at least this many.
constexpr int Samples = 4;

void AttachSamples(GLenum attachment, GLuint buffer, GLenum format, engine::Vector2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(engine::Vector2Int size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    AttachSamples(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, size);
    AttachSamples(GL_DEPTH_ATTACHMENT, depthSamples, GL_DEPTH_COMPONENT24, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("OpenGL cannot draw a picture of {} by {} pixels", size.x, size.y));
    }

    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

void RenderTarget::BeginScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Resolve() const {
    Copy(sceneFramebuffer, pictureFramebuffer, {});
    BindPicture();
}

void RenderTarget::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyToWindow(engine::Vector2Int origin) const {
    Copy(pictureFramebuffer, 0, origin);
}

void RenderTarget::Copy(GLuint from, GLuint to, engine::Vector2Int origin) const {
    const engine::Vector2Int end = origin + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace platform
