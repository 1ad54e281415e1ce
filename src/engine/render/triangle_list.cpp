/*
 * Gathers triangles in shared vertex and index lists, cut into batches of one texture and clip.
 * Add extends only the last batch, which keeps the order of drawing: textures A, B, A make three
 * batches.
 */
#include "engine/render/triangle_list.h"

namespace engine {

void TriangleList::Add(const Texture* texture, const std::optional<Rect>& clip, std::span<const TriangleVertex> added,
                       std::span<const uint32_t> corners) {
    if (corners.empty()) return;
    if (batches.empty() || batches.back().Texture != texture || batches.back().Clip != clip) {
        batches.push_back({texture, clip, static_cast<uint32_t>(indices.size())});
    }
    batches.back().IndexCount += corners.size();
    // Must run before the vertices go in: with 4 there already, corner 2 becomes 6.
    for (const uint32_t corner : corners) indices.push_back(vertices.size() + corner);
    vertices.insert(vertices.end(), added.begin(), added.end());
}

void TriangleList::AddQuad(const Texture* texture, const std::optional<Rect>& clip,
                           const std::array<TriangleVertex, 4>& quad) {
    // The triangles share the diagonal from 0 to 2, so the four corners must run round the edge.
    static constexpr uint32_t Corners[] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, quad, Corners);
}

void TriangleList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace engine
