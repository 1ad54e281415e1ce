#include "game/gameplay/animation/pose_baking.h"

#include "engine/base/placement.h"

namespace game {
namespace {

/// How a part differs from the mesh at rest: it is scaled and turned about its pivot, and then moved.
struct PartPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    FIELDS(position, rotation, scale)
};

/// What a pose does to a part, with all that it does to the parts that carry it.
struct PosedPart {
    Matrix4 Placement;
    Quaternion Rotation;

    Vector3 Carry(Vector3 point) const { return Placement * Vector4(point, 1); }
};

using Pose = std::vector<PosedPart>;

int PartNamed(const MeshData& mesh, const Content& name) {
    const std::optional<int> part = mesh.FindPart(name.Text());
    if (!part) name.FailExpecting("a part of the mesh");
    return *part;
}

Pose ReadPose(const MeshData& mesh, const Content& source) {
    std::vector<PartPose> own(mesh.Parts.size());
    for (const auto& [name, value] : source.Members()) Load(value, own[PartNamed(mesh, name)]);

    Pose pose(mesh.Parts.size());
    for (size_t i = 0; i < pose.size(); ++i) {
        const Vector3 pivot = mesh.Parts[i].Pivot;
        const PosedPart carrier = pose[mesh.Parts[i].Parent];
        const auto& [position, rotation, scale] = own[i];
        const Matrix4 change = PlacementMatrix(pivot + position - rotation * (scale * pivot), rotation, scale);
        pose[i] = {carrier.Placement * change, carrier.Rotation * rotation};
    }
    return pose;
}

BakedFrameVerticesData BakeKeyFrame(const MeshData& mesh, const Pose& pose) {
    BakedFrameVerticesData frame;
    for (const MeshVertex& vertex : mesh.Vertices) frame.Vertices.push_back(pose[vertex.Part].Carry(vertex.Position));
    return frame;
}

/// Between key frames the point moves as the vertices do, so that it stays where it is on the surface.
BakedAnimationAttachmentPointData BakeTrack(const std::vector<Pose>& poses, int part, Vector3 point, int framesStep) {
    BakedAnimationAttachmentPointData track;
    for (size_t frame = 0; frame <= framesStep * (poses.size() - 1); ++frame) {
        const float t = static_cast<float>(frame % framesStep) / framesStep;
        const PosedPart& before = poses[frame / framesStep][part];
        const PosedPart& after = t > 0 ? poses[frame / framesStep + 1][part] : before;
        track.Positions.push_back(SlerpPosition(before.Carry(point), after.Carry(point), t));
        track.Rotations.push_back(EulerAngles(Slerp(before.Rotation, after.Rotation, t)));
    }
    return track;
}

}  // namespace

BakedAnimationData BakePoses(const MeshData& mesh, const Content& poses, const std::optional<Content>& attachments,
                             int framesStep) {
    std::vector<Pose> keys;
    for (const Content& pose : poses.Items()) keys.push_back(ReadPose(mesh, pose));
    poses.Require(!keys.empty(), "at least one pose");

    BakedAnimationData data{.Triangles{mesh.Triangles.begin(), mesh.Triangles.end()}};
    for (const MeshVertex& vertex : mesh.Vertices) data.Uv.push_back(vertex.Uv);
    for (const Pose& pose : keys) data.FramesVertices.push_back(BakeKeyFrame(mesh, pose));
    if (!attachments) return data;

    for (const auto& [part, point] : attachments->Members()) {
        data.AttachmentPoints.push_back(BakeTrack(keys, PartNamed(mesh, part), point.As<Vector3>(), framesStep));
    }
    return data;
}

}  // namespace game
