#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// Builds the geometry of one shape in content, or of a list of them. docs/art.md has the format.
MeshData ComposeMesh(const Content& shapes);

}  // namespace engine
