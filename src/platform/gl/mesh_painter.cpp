#include "platform/gl/mesh_painter.h"

#include "platform/gl/mesh_shaders.h"
#include "platform/gl/texture_store.h"

namespace platform {
namespace {

using namespace engine;

enum Variant { Lit = 1, Ground = 2, Masked = 4 };

constexpr GLuint FirstInstanceAttribute = 5;
constexpr GLuint InstanceColorAttribute = 9;

void SetScene(const Program& program, const CameraPass& pass) {
    const Lighting& lighting = pass.Lighting;
    program.Set("eye", pass.Eye);
    program.Set("offsetToClip", pass.OffsetToClip);
    program.Set("toSun", -Normalized(lighting.sunDirection));
    program.Set("sunColor", lighting.sunColor);
    program.Set("skyLight", lighting.skyLight);
    program.Set("groundLight", lighting.groundLight);
    program.Set("fogColor", lighting.fogColor);
    program.Set("fogRange", Vector2(lighting.fogStart, std::max(lighting.fogEnd, lighting.fogStart + 0.01f)));
    program.Set("holeOffset", pass.Opening.Center - pass.Eye);
    program.Set("holeRadius", pass.Opening.Radius);
    program.Set("holeDepth", pass.Opening.Depth);
    program.Set("deepColor", pass.Opening.DeepColor);
}

}  // namespace

MeshPainter::MeshPainter(TextureStore& textures) : textures(textures) {
    for (size_t variant = 0; variant < programs.size(); ++variant) {
        std::string defines;
        if (variant & Lit) defines += "#define LIT\n";
        if (variant & Ground) defines += "#define GROUND\n";
        if (variant & Masked) defines += "#define MASKED\n";
        programs[variant].emplace(MeshVertexShader, MeshFragmentShader, defines);
    }
}

MeshPainter::Geometry::Geometry(const Mesh& mesh) {
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.Data().Vertices), GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.Data().Triangles), GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, Position));
    SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, Normal));
    SetAttribute<MeshVertex>(2, 2, GL_FLOAT, offsetof(MeshVertex, Uv));
    SetAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Color));
    SetAttribute<MeshVertex>(4, 1, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Tint));
    for (GLuint location = FirstInstanceAttribute; location <= InstanceColorAttribute; ++location) {
        glVertexAttribDivisor(location, 1);
    }
}

void MeshPainter::Begin(const CameraPass& pass) const {
    Upload(GL_ARRAY_BUFFER, instances, std::span(pass.Instances), GL_STREAM_DRAW);
}

void MeshPainter::Paint(const CameraPass& pass, std::span<const MeshBatch> batches, DrawStats& stats) {
    const Program* program = nullptr;
    const Surface* surface = nullptr;
    for (const MeshBatch& batch : batches) {
        if (const Program* needed = &ProgramFor(batch.Surface); std::exchange(program, needed) != needed) {
            program->Use();
            SetScene(*program, pass);
        }
        if (!surface || *surface != batch.Surface) SetSurface(*program, batch.Surface);
        surface = &batch.Surface;

        const size_t corners = batch.Mesh->Data().Triangles.size();
        glBindVertexArray(geometries.Of(*batch.Mesh).layout);
        PointAtInstances(batch.FirstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, nullptr, batch.InstanceCount);
        ++stats.DrawCalls;
        stats.Triangles += corners / 3 * batch.InstanceCount;
    }
}

const Program& MeshPainter::ProgramFor(const Surface& surface) const {
    const bool isMasked = surface.Texture || surface.SoftEdge > 0;
    return *programs[(surface.IsLit ? Lit : 0) | (surface.IsGround ? Ground : 0) | (isMasked ? Masked : 0)];
}

void MeshPainter::SetSurface(const Program& program, const Surface& surface) {
    const bool isOpaque = surface.Blend == BlendMode::Opaque;
    glDepthMask(isOpaque);
    SetCapability(GL_BLEND, !isOpaque);
    SetCapability(GL_CULL_FACE, !surface.IsTwoSided);
    program.Set("opaque", isOpaque);
    program.Set("additive", surface.Blend == BlendMode::Additive);
    program.Set("twoSided", surface.IsTwoSided);
    program.Set("rim", surface.Rim);
    program.Set("gloss", surface.Gloss);
    program.Set("softEdge", surface.SoftEdge);
    program.Set("region", textures.Bind(surface.Texture, surface.Region));
}

// OpenGL ES 3.0 cannot start a call at another instance than the first, so the attributes move instead.
void MeshPainter::PointAtInstances(size_t first) const {
    const size_t start = first * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint column = 0; column < 4; ++column) {
        SetAttribute<MeshInstance>(FirstInstanceAttribute + column, 3, GL_FLOAT, start + column * sizeof(Vector3));
    }
    SetAttribute<MeshInstance>(InstanceColorAttribute, 4, GL_FLOAT, start + offsetof(MeshInstance, Color));
}

}  // namespace platform
