/*
 * Shows or hides the mark and runs its endless wobble meanwhile.
 */
#include "game/ui/common/warning_pointer.h"

#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"

namespace game {

REGISTER_COMPONENT(WarningPointer);

void WarningPointer::CustomUpdate(bool isVisible) {
    Object().SetActive(isVisible);
    if (!isVisible) {
        // Returns the mark to its starting angle, or the next wobble would begin tilted.
        idleAnimationTween.Restart();
        idleAnimationTween.Kill();
    } else if (!idleAnimationTween) {
        idleAnimationTween = TweenLocalRotation(GetTransform(), {0, 0, 15}, 1.5f).SetLoops(Forever, LoopType::Yoyo);
    }
}

}  // namespace game
