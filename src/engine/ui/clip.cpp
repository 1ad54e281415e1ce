/*
 * Enters a new clip in the parts of its object's rect.
 */
#include "engine/ui/clip.h"

#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace engine {

REGISTER_COMPONENT(Clip);

void Clip::OnCreate() {
    RectOf(*this).Parts.Clips.Add(*this);
}

}  // namespace engine
