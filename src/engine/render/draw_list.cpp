/*
 * Reuses the passes of earlier frames, emptying their lists but keeping the memory. A pass
 * reference holds only until the next one is added, which may move them all.
 */
#include "engine/render/draw_list.h"

namespace engine {

CameraPass& DrawList::AddPass() {
    if (passCount == passes.size()) passes.emplace_back();
    CameraPass& pass = passes[passCount++];
    pass.Instances.clear();
    pass.Batches.clear();
    pass.BatchesBeforeSky = 0;
    pass.Triangles.Clear();
    return pass;
}

void DrawList::Clear() {
    passCount = 0;
    Overlay.Clear();
}

}  // namespace engine
