/*
 * Turns a clip's key frames into one finished mesh per run-time frame. Loading either takes baked
 * data as it stands or bakes it from poses. FillRuntimeFrames later unpacks compressed key frames
 * and fills the steps between them by turning each vertex about the origin. The meshes are kept in
 * the clip, so later calls return at once.
 */
#include "game/gameplay/animation/baked_animation.h"

#include <stdexcept>

#include "game/gameplay/animation/pose_baking.h"

void engine::Load(const Content& from, int16_t& value) {
    const int read = from.As<int>();
    from.Require(std::in_range<int16_t>(read), "a number that fits in 16 bits");
    value = static_cast<int16_t>(read);
}

namespace game {

Vector3 SlerpPosition(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    const Vector3 normal = glm::cross(start, end);
    const float sine = glm::length(normal);
    // Positions on one line through the origin have no plane to turn in.
    if (sine < 1e-5f) return Lerp(from, to, t);

    // Turns by a share of the angle and blends the lengths apart from it. From (2,0,0) to (0,4,0)
    // at t = 0.5, the turn is 45 of 90 degrees and the length is 3.
    const Quaternion turn = glm::angleAxis(std::atan2(sine, glm::dot(start, end)) * t, normal / sine);
    return turn * start * Lerp(glm::length(from), glm::length(to), t);
}

void BakedAnimationData::DecompressVerticesData() {
    const auto& shorts = VerticesCompressedAsShorts;
    if (shorts.empty() && VerticesCompressedAsInts.empty()) throw std::runtime_error("No compressed data");

    size_t next = 0;
    const auto read = [&] {
        const int stored = shorts.empty() ? VerticesCompressedAsInts.at(next++) : shorts.at(next++);
        // With an accuracy of 100 and an offset of 5, a stored 750 becomes 7.5 - 5 = 2.5.
        return static_cast<float>(stored) / CompressionAccuracy - CompressionOffset;
    };
    FramesVertices.assign(FramesCount, {std::vector<Vector3>(VerticesInFrameCount)});
    for (BakedFrameVerticesData& frame : FramesVertices) {
        // Braces evaluate the reads from left to right, which keeps x, y and z in stream order.
        for (Vector3& vertex : frame.Vertices) vertex = {read(), read(), read()};
    }
}

void BakedAnimation::FillRuntimeFrames() const {
    if (isRuntimeFramesFilled) return;
    if (bakedAnimationData.CompressionAccuracy != 0) bakedAnimationData.DecompressVerticesData();

    // Four key frames with a step of 3 give 3 * 3 + 1 = 10 frames. The signed size makes the count
    // zero or less when there are no key frames, so nothing is built.
    const auto count = framesStep * (std::ssize(bakedAnimationData.FramesVertices) - 1) + 1;
    runtimeFrames.clear();
    for (int frame = 0; frame < count; ++frame) runtimeFrames.push_back(std::make_shared<Mesh>(BuildFrame(frame)));
    // Set last, so that if building throws, the next call starts over from a cleared list.
    isRuntimeFramesFilled = true;
}

MeshData BakedAnimation::BuildFrame(size_t frame) const {
    const game::BakedAnimationData& data = bakedAnimationData;
    const float t = static_cast<float>(frame % framesStep) / framesStep;
    const std::vector<Vector3>& before = data.FramesVertices[frame / framesStep].Vertices;
    // With a step of 3, frame 4 lies a third of the way from key 1 to key 2. Frame 9 falls exactly
    // on key 3, the last of four, and must not read the one after it.
    const std::vector<Vector3>& after = data.FramesVertices[frame / framesStep + (t > 0 ? 1 : 0)].Vertices;

    MeshData built = mesh ? mesh->Data() : MeshData{};
    built.Triangles.assign(data.Triangles.begin(), data.Triangles.end());
    built.Vertices.resize(before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        built.Vertices[i].Position = t > 0 ? SlerpPosition(before[i], after.at(i), t) : before[i];
        if (!data.Uv.empty()) built.Vertices[i].Uv = data.Uv.at(i);
    }
    built.RecalculateNormals();
    return built;
}

void Load(const Content& from, BakedAnimation& clip) {
    FieldReader reader(from);
    clip.ListFields(reader);
    const std::optional<Content> poses = reader.Take("poses");
    const std::optional<Content> attachments = reader.Take("attachments");
    reader.RefuseUnknownKeys();
    from.Field("lenght").Require(clip.lenght > 0, "a length above 0");
    // Both values are divisors later on: the animator divides its time by the length, and
    // BuildFrame divides by the step.
    from.Field("framesStep").Require(clip.framesStep >= 1, "a step of at least 1");
    if (!poses) return;

    from.Require(clip.mesh != nullptr, "a mesh to put in the poses");
    clip.bakedAnimationData = BakePoses(clip.mesh->Data(), *poses, attachments, clip.framesStep);
}

}  // namespace game
