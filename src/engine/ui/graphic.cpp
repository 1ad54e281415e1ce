/*
 * Lists a graphic once with its rectangle and the canvases, however often its running state
 * changes.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvases.h"

namespace engine {

void Graphic::OnRunningChanged() {
    if (std::exchange(isListed, true)) return;
    RectOf(*this).Parts.Graphics.Add(*this);
    Canvases::Instance().Add(*this);
}

}  // namespace engine
