#pragma once

#include "engine/assets/fields.h"

namespace engine {

/// The surface of a solid collider. Where two meet, the geometric mean of their values holds.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;

    FIELDS(friction, bounciness)
    void OnLoaded(const Content& source) const;
};

}  // namespace engine
