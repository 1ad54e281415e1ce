/*
 * Asks the running group on an object, then goes up through its parents, and stops with false at
 * the first group that forbids interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    // An object without a rect or a running group leaves the answer to its parent.
    const CanvasGroup* group = rect ? rect->Parts.Groups.Running() : nullptr;
    if (group && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::OnCreate() {
    RectOf(*this).Parts.Groups.Add(*this);
}

}  // namespace engine
