#include "platform/gl/texture_store.h"

#include <array>
#include <utility>

namespace platform {
namespace {

using namespace engine;

/// Any smaller, and the neighbours in an atlas would run together.
constexpr int SmallestMipmap = 2;

Color32 Premultiplied(Color32 color) {
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

TextureStore::TextureStore() {
    white.Write({0, 0}, {1, 1}, std::array{Color32{}});
}

TextureStore::Image::Image(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextureStore::Sweep() {
    images.Sweep();
    targets.Sweep();
}

Rect TextureStore::Bind(const Texture* texture, Rect region) {
    if (!texture) texture = &white;
    if (texture->IsRenderTarget()) {
        // Making a target binds its buffers, and this may be the middle of a pass.
        GLint framebuffer = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glBindTexture(GL_TEXTURE_2D, TargetOf(*texture).Picture());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return {{region.Min.x, 1 - region.Min.y}, {region.Max.x, 1 - region.Max.y}};
    }

    Image& image = images.Of(*texture);
    glBindTexture(GL_TEXTURE_2D, image.name);
    if (image.revision != texture->Revision()) {
        UploadRows(*texture, texture->ChangedSince(std::exchange(image.revision, texture->Revision())));
    }
    return region;
}

void TextureStore::UploadRows(const Texture& texture, Texture::Rows rows) {
    const int width = texture.Size().x;
    const int height = rows.End - rows.First;
    premultiplied.resize(width * height);
    std::ranges::transform(texture.Pixels().subspan(rows.First * width, height * width), premultiplied.begin(),
                           Premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, width, height, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace platform
