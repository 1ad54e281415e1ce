#include "platform/gl/gl_device.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/mesh_painter.h"
#include "platform/gl/texture_store.h"
#include "platform/gl/triangle_painter.h"

namespace platform {

using namespace engine;

/// Beside the picture, in a window of another shape.
constexpr Color BarColor{0.16f, 0.11f, 0.23f};

struct GlDevice::Parts {
    void DrawPass(const CameraPass& pass, const RenderTarget& target);
    void DrawSky(const Lighting& lighting);

    TextureStore textures;
    MeshPainter meshes{textures};
    TrianglePainter triangles{textures};
    std::optional<RenderTarget> screen;
    Vector2Int windowOrigin;
    TriangleList sky;
    DrawStats stats;
};

void GlDevice::Parts::DrawPass(const CameraPass& pass, const RenderTarget& target) {
    const std::span batches(pass.Batches);
    target.BeginScene();
    glEnable(GL_DEPTH_TEST);
    meshes.Begin(pass);
    meshes.Paint(pass, batches.first(pass.BatchesBeforeSky), stats);
    DrawSky(pass.Lighting);
    meshes.Paint(pass, batches.subspan(pass.BatchesBeforeSky), stats);
    target.Resolve();

    // The resolved picture has no depth buffer, so nothing hides these.
    glEnable(GL_BLEND);
    triangles.Paint(pass.Triangles, pass.Eye, pass.OffsetToClip, stats);
}

void GlDevice::Parts::DrawSky(const Lighting& lighting) {
    const Color32 top = Color32::From(lighting.skyTop);
    const Color32 bottom = Color32::From(lighting.skyBottom);
    sky.Clear();
    sky.AddQuad(nullptr, {},
                {{{{-1, -1, 1}, {}, bottom}, {{-1, 1, 1}, {}, top}, {{1, 1, 1}, {}, top}, {{1, -1, 1}, {}, bottom}}});
    glDisable(GL_BLEND);
    triangles.Paint(sky, {}, {}, stats);
}

GlDevice::GlDevice() : parts(std::make_unique<Parts>()) {}

GlDevice::~GlDevice() = default;

void GlDevice::SetWindowOrigin(Vector2Int origin) {
    parts->windowOrigin = origin;
}

DrawStats GlDevice::Draw(const DrawList& list) {
    parts->stats = {};
    parts->textures.Sweep();
    parts->meshes.Sweep();
    auto& screen = parts->screen;
    if (!screen || screen->Size() != list.ScreenSize) screen.emplace(list.ScreenSize);

    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 0);
    screen->BindPicture();
    glClear(GL_COLOR_BUFFER_BIT);

    for (const CameraPass& pass : list.Passes()) {
        parts->DrawPass(pass, pass.Target ? parts->textures.TargetOf(*pass.Target) : *screen);
    }

    const Vector2 size = list.ScreenSize;
    screen->BindPicture();
    glEnable(GL_BLEND);
    // Flattened, so that no depth of a vertex can clip it away.
    const Matrix4 pixelsToClip = glm::scale(glm::ortho(0.0f, size.x, 0.0f, size.y), Vector3(1, 1, 0));
    parts->triangles.Paint(list.Overlay, {}, pixelsToClip, parts->stats);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    glClear(GL_COLOR_BUFFER_BIT);
    screen->CopyToWindow(parts->windowOrigin);
    return parts->stats;
}

Screenshot GlDevice::ReadPixels() const {
    if (!parts->screen) return {};
    const Vector2Int size = parts->screen->Size();
    Screenshot shot{size, std::vector<Color32>(size.x * size.y)};
    parts->screen->BindPicture();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());

    const auto row = [&](int y) { return std::span(shot.Pixels).subspan(y * size.x, size.x); };
    for (int y = 0; y < size.y / 2; ++y) std::ranges::swap_ranges(row(y), row(size.y - 1 - y));
    for (Color32& pixel : shot.Pixels) pixel.a = 255;
    return shot;
}

}  // namespace platform
