/*
 * Checks loaded surface values; Solid takes the square root of both, so neither may be negative.
 */
#include "engine/physics/physics_material.h"

#include "engine/assets/content.h"

namespace engine {

void PhysicsMaterial::OnLoaded(const Content& source) const {
    source.Field("friction").Require(friction >= 0, "a friction of 0 or more");
    source.Field("bounciness").Require(bounciness >= 0 && bounciness <= 1, "a bounciness from 0 to 1");
}

}  // namespace engine
