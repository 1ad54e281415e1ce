/*
 * Makes copies of a mesh by appending it under one placement matrix after another. Scatter first
 * settles all its places, then draws a turn, a size and a colour for each from the same random
 * stream, so changing the order or number of draws changes what a seed gives.
 */
#include "engine/render/shapes/repetition.h"

#include "engine/base/placement.h"

namespace engine::shapes {
namespace {

std::string OtherSide(std::string name) {
    if (const size_t at = name.find("Left"); at != name.npos) return name.replace(at, 4, "Right");
    if (const size_t at = name.find("Right"); at != name.npos) return name.replace(at, 5, "Left");
    return name;
}

Vector3 RandomPlace(const Scatter& scatter, RandomStream& random) {
    if (const auto& area = scatter.area) {
        return {random.Range(-0.5f, 0.5f) * area->x, 0, random.Range(-0.5f, 0.5f) * area->y};
    }
    const auto [inner, outer] = scatter.radius;
    // Drawing the square of the distance spreads places evenly over the area; drawing the distance
    // itself would crowd the middle.
    const float distance = std::sqrt(random.Range(inner * inner, outer * outer));
    return AngleAxis(random.Range(0.0f, 360.0f), axis::Up) * axis::Forward * distance;
}

std::vector<Vector3> RandomPlaces(const Scatter& scatter, RandomStream& random) {
    constexpr int TriesPerCopy = 20;
    std::vector<Vector3> places;
    // The limit is 20 tries per copy, shared by all: a count of 10 ends after 200, perhaps with
    // fewer places.
    for (int tries = 0; std::ssize(places) < scatter.count && tries / TriesPerCopy < scatter.count; ++tries) {
        const Vector3 place = RandomPlace(scatter, random) + Vector3(scatter.center.x, 0, scatter.center.y);
        // A circle's y holds its z coordinate, and its z the radius.
        const auto covers = [&](Vector3 circle) {
            return std::hypot(place.x - circle.x, place.z - circle.y) < circle.z;
        };
        const auto isTooNear = [&](Vector3 other) { return glm::distance(place, other) < scatter.spacing; };
        if (std::ranges::none_of(scatter.avoid, covers) && std::ranges::none_of(places, isTooNear))
            places.push_back(place);
    }
    return places;
}

}  // namespace

MeshData Mirrored(const MeshData& shape, MirrorAxis axis) {
    Matrix4 reflection;
    reflection[static_cast<int>(axis)] *= -1;
    MeshData twin = shape;
    for (MeshPart& part : twin.Parts) part.Name = OtherSide(part.Name);

    MeshData both = shape;
    both.Append(twin, reflection);
    return both;
}

MeshData Repeat::Apply(const MeshData& shape) const {
    const Matrix4 step = PlacementMatrix(offset, rotation, scale);
    MeshData copies;
    Matrix4 placement;
    // Copy i is placed by the step applied i times, so the first stays put, and turns and scales
    // also affect later offsets.
    for (int i = 0; i < count; ++i, placement *= step) copies.Append(shape, placement);
    return copies;
}

MeshData Scatter::Apply(const MeshData& shape) const {
    RandomStream random(seed);
    MeshData copies;
    for (const Vector3& place : RandomPlaces(*this, random)) {
        const Quaternion turn = AngleAxis(random.Range(0.0f, 360.0f), axis::Up);
        // Kept as an index because Append may move the vertices in memory. The colour below then
        // reaches this copy alone.
        const size_t first = copies.Vertices.size();
        copies.Append(shape, PlacementMatrix(place, turn, Vector3(scale.Draw(random))));

        const Color color = DrawColor(colors, random);
        for (MeshVertex& vertex : std::span(copies.Vertices).subspan(first)) vertex.Multiply(color);
    }
    return copies;
}

}  // namespace engine::shapes
