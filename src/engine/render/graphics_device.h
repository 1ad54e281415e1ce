#pragma once

#include "engine/render/fwd.h"

namespace engine {

/// What a frame took to draw.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Turns a draw list into pixels. This is all that the engine knows of the graphics hardware.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual DrawStats Draw(const DrawList& list) = 0;
};

}  // namespace engine
