/*
 * Builds a bevelled box, a flat quad and an outline extruded in depth. Box and Extrusion work
 * alike: they list rings of equally many vertices from back to front, JoinRings makes the sides,
 * two caps close the ends, and Weld merges what coincides. A bevel of 0 needs no case of its own,
 * because its collapsed bands vanish in Weld. Triangulate and Inset rely on a counter-clockwise
 * outline, which Extrusion::OnLoaded sees to, so it has to run before Build.
 */
#include "engine/render/shapes/faceted.h"

#include <numeric>

namespace engine::shapes {
namespace {

// Positive when `b` points counter-clockwise of `a`, and 0 when they are parallel.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Joins rings of `ringSize` vertices, each to the next.
void JoinRings(MeshData& mesh, uint32_t ringSize) {
    for (uint32_t here = 0; here + ringSize < mesh.Vertices.size(); ++here) {
        // Wraps from the end of a ring to its own start: with rings of 8, vertex 15 is followed by
        // 15 - 7 + 0 = 8.
        const uint32_t next = here - here % ringSize + (here + 1) % ringSize;
        mesh.Triangles.insert(mesh.Triangles.end(),
                              {here, next, next + ringSize, here, next + ringSize, here + ringSize});
    }
}

/// Makes one vertex of those that lie in one place, and drops the triangles that this closes.
void Weld(MeshData& mesh) {
    // Finds at least the vertex itself. It scans the whole list for each corner, so the cost grows
    // with corners times vertices.
    const auto firstAt = [&](uint32_t index) -> uint32_t {
        const auto isThere = [&](const MeshVertex& vertex) {
            return glm::distance(vertex.Position, mesh.Vertices[index].Position) < 1e-5f;
        };
        return std::ranges::find_if(mesh.Vertices, isThere) - mesh.Vertices.begin();
    };
    // Only the triangles are rewritten. Merged vertices stay in the list, so the indices of the
    // others hold.
    const std::vector<uint32_t> corners = std::exchange(mesh.Triangles, {});
    for (size_t i = 0; i < corners.size(); i += 3) {
        const uint32_t a = firstAt(corners[i]), b = firstAt(corners[i + 1]), c = firstAt(corners[i + 2]);
        if (a != b && b != c && c != a) mesh.Triangles.insert(mesh.Triangles.end(), {a, b, c});
    }
}

/// Cuts a counter-clockwise outline into triangles by clipping ears. Empty when it runs out of them.
std::vector<uint32_t> Triangulate(const std::vector<Vector2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornersAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<uint32_t, 3>& corners) {
        const Vector2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
        // A straight corner counts as an ear, so that points along an edge cannot stall the
        // clipping. Points that coincide with a corner do not block it.
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vector2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<uint32_t> triangles;
    // Each round drops one point, so n points give n - 2 triangles. A square 0 1 2 3 gives 3 0 1,
    // then 3 1 2.
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear < left.size() && !isEar(cornersAt(ear))) ++ear;
        if (ear == left.size()) return {};
        std::ranges::copy(cornersAt(ear), std::back_inserter(triangles));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

/// Point `i` of a counter-clockwise outline, moved inward.
Vector2 Inset(const std::vector<Vector2>& outline, size_t i, float distance) {
    const Vector2 arriving = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
    const Vector2 leaving = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
    // Scaled so that both edges move in by the full distance: the corner (1, 0) of a unit square,
    // inset by 0.1, lands on (0.9, 0.1). The lower limit of 0.2 keeps a sharp corner from shooting
    // far away.
    const Vector2 mitre = (arriving + leaving) / std::max(1 + glm::dot(arriving, leaving), 0.2f);
    return outline[i] + Vector2(-mitre.y, mitre.x) * distance;
}

}  // namespace

void Box::OnLoaded(const Content& source) const {
    source.Field("bevelSegments").Require(bevelSegments >= 1 && bevelSegments <= 8, "1 to 8 segments");
}

MeshData Box::Build() const {
    // No more than half the shortest side, so that `core` is never negative. A size of 1 with a
    // bevel of 0.1 leaves a core of 0.4 each way.
    const float radius = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.0f - radius;
    const auto arc = [&](int quarter, int step) {
        const float angle = glm::half_pi<float>() * (quarter + static_cast<float>(step) / bevelSegments);
        return Vector2(std::cos(angle), std::sin(angle));
    };
    static constexpr Vector2 Quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    // A sphere that is pulled apart into its eight octants, as rings from the back to the front.
    MeshData mesh;
    // Every quarter has both of its ends, so neighbouring quarters do not share a vertex; the gap
    // between them is a flat side. One segment gives rings of 8.
    const uint32_t ringSize = 4 * (bevelSegments + 1);
    for (const int half : {-1, 0}) {
        for (int ring = 0; ring <= bevelSegments; ++ring) {
            // The x is the radius of the ring and the y its height. The angle runs from -90 to 0
            // degrees in the back half and from 0 to 90 in the front half.
            const Vector2 latitude = arc(half, ring) * radius;
            for (uint32_t i = 0; i < ringSize; ++i) {
                const int quarter = i / (bevelSegments + 1);
                const Vector2 around =
                    Quadrants[quarter] * Vector2(core) + arc(quarter, i % (bevelSegments + 1)) * latitude.x;
                mesh.Vertices.push_back({.Position{around, latitude.y + (half < 0 ? -core.z : core.z)}});
            }
        }
    }
    JoinRings(mesh, ringSize);

    // The outermost rings shrink to four points, so one vertex from each quarter is enough for a
    // cap. The back one runs in reverse, to face away from the front.
    const uint32_t side = ringSize / 4;
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.Triangles.push_back((3 - corner) * side);
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.Triangles.push_back(mesh.Vertices.size() - (4 - corner) * side);
    Weld(mesh);
    return mesh;
}

MeshData Quad::Build() const {
    MeshData mesh{.Triangles{0, 1, 2, 0, 2, 3}};
    // With this order of corners the triangles face up, along +y.
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 corner = (uv - 0.5f) * size;
        mesh.Vertices.push_back({.Position{corner.x, 0, corner.y}, .Uv = uv});
    }
    return mesh;
}

void Extrusion::OnLoaded(const Content& source) {
    // Twice the signed area. A clockwise outline makes it negative and is reversed; an empty one
    // or one on a single line leaves 0 and is refused.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    source.Field("outline").Require(area != 0 && !Triangulate(outline).empty(),
                                    "an outline that does not cross itself");
}

MeshData Extrusion::Build() const {
    const float face = depth / 2;
    // A depth of 1 and a bevel of 0.1 put the rings at -0.5, -0.4, 0.4 and 0.5. When the bevel
    // exceeds half the depth, both shoulders meet at 0 and Weld drops the band between them.
    const float shoulder = std::max(face - bevel, 0.0f);
    MeshData mesh;
    for (const auto& [inset, z] : {std::pair{bevel, -face}, {0, -shoulder}, {0, shoulder}, {bevel, face}}) {
        for (size_t i = 0; i < outline.size(); ++i) mesh.Vertices.push_back({.Position{Inset(outline, i, inset), z}});
    }
    JoinRings(mesh, outline.size());

    // Cut from the outline without its inset, whose indices fit each ring because the points keep
    // their order. The first ring takes them reversed, to face back, and the last one starts at 3
    // times the outline's size.
    const std::vector<uint32_t> cap = Triangulate(outline);
    mesh.Triangles.insert(mesh.Triangles.end(), cap.rbegin(), cap.rend());
    for (const uint32_t corner : cap) mesh.Triangles.push_back(3 * outline.size() + corner);
    Weld(mesh);
    return mesh;
}

}  // namespace engine::shapes
