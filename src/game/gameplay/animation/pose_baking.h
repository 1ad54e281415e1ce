#pragma once

#include "game/gameplay/animation/baked_animation.h"

namespace game {

/// Makes a key frame of each pose of a mesh's named parts, and a track for each attachment that a part carries.
BakedAnimationData BakePoses(const MeshData& mesh, const Content& poses, const std::optional<Content>& attachments,
                             int framesStep);

}  // namespace game
