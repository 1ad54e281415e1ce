#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/ref.h"

namespace engine {

struct MeshVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Color32 Color;
    /// How much the renderer's colour multiplies `Color`, from 0 to 255.
    uint8_t Tint = 255;
    /// An index into the mesh's parts.
    uint8_t Part = 0;

    void Multiply(const engine::Color& factor) { Color = Color32::From(Color.ToColor() * factor); }
};

/// A named piece of a mesh that an animation can move about its pivot.
struct MeshPart {
    std::string Name;
    Vector3 Pivot;
    /// The part that carries it, which comes earlier in the list.
    int Parent = 0;
};

/// A ball that stands for a mesh, or a piece of one, in casting a shadow.
struct ShadowCaster {
    Vector3 Center;
    float Radius = 0;

    ShadowCaster Transformed(const Matrix4& transform) const;
};

/// An upright box.
struct Bounds {
    Vector3 Center;
    /// Half its size.
    Vector3 Extents;

    ShadowCaster ToShadowCaster() const { return {Center, (Extents.x + Extents.z) / 2}; }
};

/// Geometry that can still be changed. The front of a triangle is the side from which it runs clockwise.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Triangles;
    /// The first is the whole mesh, and has no name.
    std::vector<MeshPart> Parts{MeshPart{}};
    /// With none, the mesh casts one shadow as a whole.
    std::vector<ShadowCaster> ShadowCasters;

    Bounds CalculateBounds() const;
    std::optional<int> FindPart(std::string_view name) const;
    /// Gives each vertex the average normal of the triangles that share it.
    void RecalculateNormals();
    void TurnInsideOut();
    /// Adds a transformed copy of `other`, whose unnamed vertices join `part`. Parts of one name become one.
    void Append(const MeshData& other, const Matrix4& transform = {}, int part = 0);
};

/// Finished geometry, shared by all that show it. In content it is composed from shapes, as docs/art.md describes.
class Mesh final : public Tracked {
public:
    explicit Mesh(MeshData geometry = {});

    const MeshData& Data() const { return data; }
    const Bounds& GetBounds() const { return bounds; }
    /// Counts the meshes in the order made.
    uint32_t Serial() const { return serial; }

private:
    friend void Load(const Content& from, Mesh& mesh);

    MeshData data;
    Bounds bounds;
    uint32_t serial;
};

void Load(const Content& from, Mesh& mesh);
/// A mesh that is written in place in a template is still shared by the template's instances.
void Load(const Content& from, Asset<Mesh>& mesh);

}  // namespace engine
