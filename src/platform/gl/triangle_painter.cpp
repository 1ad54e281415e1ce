#include "platform/gl/triangle_painter.h"

#include "platform/gl/texture_store.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 vertexColor;
uniform vec3 origin;
uniform mat4 offsetToClip;
uniform vec4 region;
out vec2 uv;
out vec4 color;

void main() {
    uv = mix(region.xy, region.zw, coordinates);
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = offsetToClip * vec4(position - origin, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    // The bias keeps text crisp when it is shown a little smaller than it was rasterised.
    result = color * texture(picture, uv, -0.6);
})";

void SetClip(const std::optional<Rect>& clip) {
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixel = [](Vector2 point) { return Vector2Int(glm::round(glm::clamp(point, 0.0f, 32768.0f))); };
    const Vector2Int min = toPixel(clip->Min);
    const Vector2Int size = glm::max(toPixel(clip->Max) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

TrianglePainter::TrianglePainter(TextureStore& textures) : textures(textures), program(VertexShader, FragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute<TriangleVertex>(0, 3, GL_FLOAT, offsetof(TriangleVertex, Position));
    SetAttribute<TriangleVertex>(1, 2, GL_FLOAT, offsetof(TriangleVertex, Uv));
    SetAttribute<TriangleVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(TriangleVertex, Color));
}

void TrianglePainter::Paint(const TriangleList& list, Vector3 origin, const Matrix4& offsetToClip, DrawStats& stats) {
    if (list.Batches().empty()) return;
    glDisable(GL_CULL_FACE);
    program.Use();
    program.Set("origin", origin);
    program.Set("offsetToClip", offsetToClip);
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);

    for (const TriangleBatch& batch : list.Batches()) {
        program.Set("region", textures.Bind(batch.Texture));
        SetClip(batch.Clip);
        glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                       BufferOffset(batch.FirstIndex * sizeof(uint32_t)));
        ++stats.DrawCalls;
        stats.Triangles += batch.IndexCount / 3;
    }
    SetClip({});
}

}  // namespace platform
