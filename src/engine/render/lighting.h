#pragma once

#include "engine/assets/fields.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// The light, air and sky of a scene. The defaults are a sunny day.
struct Lighting {
    /// The way that sunlight travels.
    Vector3 sunDirection{0.58f, -0.8f, 0.16f};
    Color sunColor{0.44f, 0.4f, 0.3f};
    /// Ambient light on what faces up, and on what faces down.
    Color skyLight{0.6f, 0.63f, 0.72f};
    Color groundLight{0.62f, 0.56f, 0.6f};

    Color skyTop{0.45f, 0.75f, 0.98f};
    Color skyBottom{0.84f, 0.95f, 1};

    /// Its alpha is how much the fog hides from `fogEnd` on.
    Color fogColor{0.84f, 0.95f, 1, 0};
    float fogStart = 60;
    float fogEnd = 200;

    Color shadowColor{0.14f, 0.17f, 0.4f, 0.33f};
    /// The height of the plane that shadows fall on.
    float groundHeight = 0;

    FIELDS(sunDirection, sunColor, skyLight, groundLight, skyTop, skyBottom, fogColor, fogStart, fogEnd, shadowColor,
           groundHeight)
};

}  // namespace engine
