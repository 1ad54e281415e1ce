/*
 * Builds and combines mesh geometry, and shares the meshes that content describes in place.
 * Editing happens on plain data, where winding, normals and part numbers must be kept in step. A
 * finished mesh stores that data with bounds computed from it, so whatever replaces the data must
 * compute them again.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <map>

#include "engine/render/shapes/composition.h"
#include "engine/render/shapes/shading.h"

namespace engine {
namespace {

uint32_t meshesMade = 0;

void ReverseWinding(std::vector<uint32_t>& triangles, size_t first) {
    // Swapping two corners of a triangle turns its front to the other side.
    for (size_t i = first; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
}

}  // namespace

ShadowCaster ShadowCaster::Transformed(const Matrix4& transform) const {
    // Takes the mean of the x and z scales, since height does not widen a shadow on the ground.
    // Scales of 2 and 4 turn a radius of 1 into 3.
    return {transform * Vector4(Center, 1), Radius * (glm::length(transform[0]) + glm::length(transform[2])) / 2};
}

Bounds MeshData::CalculateBounds() const {
    if (Vertices.empty()) return {};
    Vector3 min = Vertices.front().Position;
    Vector3 max = min;
    for (const MeshVertex& vertex : Vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return {(min + max) / 2.0f, (max - min) / 2.0f};
}

std::optional<int> MeshData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(Parts, name, &MeshPart::Name);
    return found == Parts.end() ? std::nullopt : std::optional(static_cast<int>(found - Parts.begin()));
}

void MeshData::RecalculateNormals() {
    for (MeshVertex& vertex : Vertices) vertex.Normal = {};
    // Runs once per corner, not per triangle, and adds that corner's share to its vertex. An index
    // out of range throws.
    for (size_t i = 0; i < Triangles.size(); ++i) Vertices.at(Triangles[i]).Normal += WeightedNormal(*this, i);
    for (MeshVertex& vertex : Vertices) vertex.Normal = UnitNormal(vertex.Normal);
}

void MeshData::TurnInsideOut() {
    ReverseWinding(Triangles, 0);
    for (MeshVertex& vertex : Vertices) vertex.Normal = -vertex.Normal;
}

// `other` must be a different object, as its lists are read while these grow.
void MeshData::Append(const MeshData& other, const Matrix4& transform, int part) {
    // Maps part numbers in `other` to numbers here. Its part 0 becomes `part`, and the rest are
    // added in order, so a parent's entry is there before its children need it.
    std::vector<int> partHere{part};
    for (const MeshPart& added : std::span(other.Parts).subspan(1)) {
        // A part that already exists here keeps its own pivot and parent.
        if (!FindPart(added.Name)) {
            Parts.push_back({added.Name, transform * Vector4(added.Pivot, 1), partHere[added.Parent]});
        }
        partHere.push_back(*FindPart(added.Name));
    }

    const size_t firstCorner = Triangles.size();
    // Must come before the vertices are added, while their count is still the offset. With 100
    // vertices here, index 3 becomes 103.
    for (const uint32_t index : other.Triangles) Triangles.push_back(Vertices.size() + index);
    // A mirroring transform flips the winding, so the new triangles are turned back.
    if (glm::determinant(transform) < 0) ReverseWinding(Triangles, firstCorner);

    // Keeps normals at right angles to their surfaces when the scale is uneven.
    const glm::mat3 normalTransform = glm::inverseTranspose(glm::mat3(transform));
    for (MeshVertex vertex : other.Vertices) {
        vertex.Position = transform * Vector4(vertex.Position, 1);
        vertex.Normal = UnitNormal(normalTransform * vertex.Normal);
        vertex.Part = partHere[vertex.Part];
        Vertices.push_back(vertex);
    }
    for (const ShadowCaster& caster : other.ShadowCasters) ShadowCasters.push_back(caster.Transformed(transform));
}

Mesh::Mesh(MeshData geometry) : data(std::move(geometry)), bounds(data.CalculateBounds()), serial(++meshesMade) {}

void Load(const Content& from, Mesh& mesh) {
    mesh.data = ComposeMesh(from);
    mesh.bounds = mesh.data.CalculateBounds();
}

void Load(const Content& from, Asset<Mesh>& mesh) {
    if (from.IsNull() || from.IsScalar()) return Load<Mesh>(from, mesh);

    // Keyed by the identity of the content node. Both sides are weak, so the table keeps neither
    // nodes nor meshes alive.
    static std::map<std::weak_ptr<const Node>, std::weak_ptr<const Mesh>, std::owner_less<>> written;
    // With expired meshes gone first, an entry found below still has its mesh to share.
    std::erase_if(written, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = written.find(from.Raw()); found != written.end()) {
        mesh = found->second.lock();
    } else {
        Load<Mesh>(from, mesh);
        written[from.Raw()] = mesh;
    }
}

}  // namespace engine
