/*
 * Builds round shapes as profiles of (radius, height) points, which Revolve sweeps about the y
 * axis into rings of vertices joined by triangles. Sphere is built as a Capsule and Cone as a
 * Cylinder. Build repeats none of the checks in OnLoaded, so a shape made in code must keep those
 * rules itself.
 */
#include "engine/render/shapes/lathed.h"

namespace engine::shapes {
namespace {

Vector2 OnCircle(float turns) {
    const float angle = glm::two_pi<float>() * turns;
    return {std::cos(angle), std::sin(angle)};
}

void RequireSegments(const Content& field, int segments) {
    field.Require(segments >= 3 && segments <= 256, "3 to 256 segments");
}

/// A profile that ends where it began makes a closed tube.
MeshData Revolve(std::vector<Vector2> profile, int segments) {
    // Neighbouring equal points would make triangles without area. Cylinder counts on this:
    // without a bevel it gives its edges twice.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    // A closed profile's last point gets no ring of its own: 9 points make 8 rings, and the index
    // wraps back to the first.
    const size_t rings = profile.size() - (profile.front() == profile.back() ? 1 : 0);
    const auto isPole = [&](size_t ring) { return profile[ring].x < 1e-5f; };

    MeshData mesh;
    std::vector<uint32_t> ringStart;
    for (size_t ring = 0; ring < rings; ++ring) {
        ringStart.push_back(mesh.Vertices.size());
        for (int side = 0; side < (isPole(ring) ? 1 : segments); ++side) {
            const Vector2 around = OnCircle(static_cast<float>(side) / segments) * profile[ring].x;
            mesh.Vertices.push_back({.Position{around.x, profile[ring].y, around.y}});
        }
    }

    const auto at = [&](size_t ring, int side) -> uint32_t {
        return ringStart[ring % rings] + (isPole(ring) ? 0 : side % segments);
    };
    const auto add = [&](std::initializer_list<uint32_t> corners) {
        mesh.Triangles.insert(mesh.Triangles.end(), corners);
    };
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < segments; ++side) {
            // Beside a pole one triangle of the quad would have two equal corners, so it is left
            // out. At 12 segments a plain Cylinder takes 12 + 24 + 12 triangles.
            if (!isPole(ring + 1)) add({at(ring, side), at(ring + 1, side), at(ring + 1, side + 1)});
            if (!isPole(ring)) add({at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)});
        }
    }
    return mesh;
}

}  // namespace

void Round::OnLoaded(const Content& source) const {
    RequireSegments(source.Field("segments"), segments);
}

void Lathe::OnLoaded(const Content& source) const {
    Round::OnLoaded(source);
    const bool hasNegativeRadius = std::ranges::any_of(profile, [](Vector2 point) { return point.x < 0; });
    source.Field("profile").Require(profile.size() >= 2 && !hasNegativeRadius, "2 or more [radius, height] points");
}

MeshData Lathe::Build() const {
    return Revolve(profile, segments);
}

MeshData Sphere::Build() const {
    return Capsule{{segments}, radius, 0}.Build();
}

MeshData Capsule::Build() const {
    // Steps in a quarter circle, rounded up: 12 segments give 3, 13 give 4.
    const int steps = (segments + 3) / 4;
    // When the height is less than two radii the shaft is gone and a sphere remains.
    const float halfShaft = std::max(height / 2 - radius, 0.0f);
    std::vector<Vector2> profile;
    for (const int half : {-1, 1}) {
        for (int step = std::min(half * steps, 0); step <= std::max(half * steps, 0); ++step) {
            profile.push_back(OnCircle(0.25f * step / steps) * radius + Vector2(0, half * halfShaft));
        }
    }
    // The cosine of a quarter turn is not exactly 0 in floats, so the tips are put on the axis
    // here.
    profile.front().x = profile.back().x = 0;
    return Revolve(profile, segments);
}

MeshData Cylinder::Build() const {
    const Vector2 bottom(radius, -height / 2);
    const Vector2 top(topRadius.value_or(radius), height / 2);
    const Vector2 along = Normalized(top - bottom) * bevel;
    const auto inset = [&](Vector2 edge) { return Vector2(std::max(edge.x - bevel, 0.0f), edge.y); };
    // With radius 0.5, height 1 and bevel 0.1 the lower edge is cut from (0.4, -0.5) to (0.5,
    // -0.4).
    return Revolve({{0, bottom.y}, inset(bottom), bottom + along, top - along, inset(top), {0, top.y}}, segments);
}

MeshData Cone::Build() const {
    return Cylinder{{segments}, radius, 0, height}.Build();
}

void Torus::OnLoaded(const Content& source) const {
    Round::OnLoaded(source);
    RequireSegments(source.Field("tubeSegments"), tubeSegments);
}

MeshData Torus::Build() const {
    std::vector<Vector2> profile;
    for (int step = 0; step <= tubeSegments; ++step) {
        // The remainder makes the last point exactly equal to the first, by which Revolve knows a
        // closed tube.
        profile.push_back(Vector2(radius, 0) + OnCircle(static_cast<float>(step % tubeSegments) / tubeSegments) * tube);
    }
    return Revolve(profile, segments);
}

MeshData Disc::Build() const {
    // The profile runs inward, which makes the triangles face up.
    MeshData mesh = Revolve({{radius, 0}, {innerRadius, 0}}, segments);
    for (MeshVertex& vertex : mesh.Vertices) {
        vertex.Uv = Vector2(vertex.Position.x, vertex.Position.z) / (2 * radius) + 0.5f;
    }
    return mesh;
}

}  // namespace engine::shapes
