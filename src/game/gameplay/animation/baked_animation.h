#pragma once

#include <optional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/render/mesh.h"
#include "game/game.h"

namespace engine {
void Load(const Content& from, int16_t& value);
}

namespace game {

/// Turns the direction of a position about the origin, and changes its length evenly.
Vector3 SlerpPosition(Vector3 from, Vector3 to, float t);

NAMED_ENUM(BakedAnimationWrapMode, Once = 0, Loop = 1);

struct BakedFrameVerticesData {
    std::vector<Vector3> Vertices;
    FIELDS(Vertices)
};

/// Where an attachment point is in each run-time frame. Rotations are Euler angles.
struct BakedAnimationAttachmentPointData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Rotations;
    FIELDS(Positions, Rotations)
};

/// The key frames of a clip, either plain or as one stream of whole numbers, and what all its frames share.
struct BakedAnimationData {
    std::vector<Vector2> Uv;
    std::vector<int> Triangles;
    std::vector<BakedFrameVerticesData> FramesVertices;
    std::vector<BakedAnimationAttachmentPointData> AttachmentPoints;
    /// Steps to a unit, or 0 when the key frames are plain.
    int CompressionAccuracy = 0;
    int CompressionOffset = 0;
    int FramesCount = 0;
    int VerticesInFrameCount = 0;
    std::vector<int> VerticesCompressedAsInts;
    std::vector<int16_t> VerticesCompressedAsShorts;

    FIELDS(Uv, Triangles, FramesVertices, AttachmentPoints, CompressionAccuracy, CompressionOffset, FramesCount,
           VerticesInFrameCount, VerticesCompressedAsInts, VerticesCompressedAsShorts)

    /// Fills FramesVertices from the stream.
    void DecompressVerticesData();
};

/// A clip whose every frame is a finished mesh, shared by all who play it. Content gives either the baked data or a
/// mesh and the poses to bake it in, as docs/animation.md describes.
class BakedAnimation {
public:
    /// Builds the meshes, the first time it is called.
    void FillRuntimeFrames() const;

    const std::vector<Asset<Mesh>>& RuntimeFrames() const { return runtimeFrames; }
    float Lenght() const { return lenght; }
    const game::BakedAnimationData& BakedAnimationData() const { return bakedAnimationData; }
    float Speed() const { return speed; }
    BakedAnimationWrapMode WrapMode() const { return wrapMode; }

    FIELDS(lenght, framesStep, bakedAnimationData, speed, wrapMode, mesh)

private:
    friend void Load(const Content& from, BakedAnimation& clip);

    MeshData BuildFrame(size_t frame) const;

    mutable bool isRuntimeFramesFilled = false;
    mutable std::vector<Asset<Mesh>> runtimeFrames;
    float lenght = 0;
    /// Run-time frames from one key frame to the next.
    int framesStep = 1;
    mutable game::BakedAnimationData bakedAnimationData;
    float speed = 1;
    BakedAnimationWrapMode wrapMode = BakedAnimationWrapMode::Once;
    /// The mesh at rest, from which the frames take their colours. Without one they are white.
    Asset<Mesh> mesh;
};

void Load(const Content& from, BakedAnimation& clip);

}  // namespace game
