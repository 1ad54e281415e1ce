/*
 * Converts vectors, rotations and placements between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/volume.h"

namespace engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion is built with w first, whereas Bullet's constructor takes it last,
    // as FrameOf does below.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btTransform FrameOf(const Volume& volume) {
    const Quaternion& turn = volume.Rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(volume.Center));
}

}  // namespace engine
