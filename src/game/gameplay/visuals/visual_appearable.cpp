/*
 * Plays an appear animation once for each request: the object shrinks to nothing, then grows to
 * full scale after its delay. An effect, if one is named, is timed by the same delay.
 */
#include "game/gameplay/visuals/visual_appearable.h"

#include "engine/tween/transform_tweens.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"

namespace game {

using VisualAppearableProvider = EcsComponentWithTransformProvider<VisualAppearable>;
REGISTER_COMPONENT(VisualAppearableProvider);

void VisualAppearableSystem::Run() {
    for (auto [entity, appearable] : appearing) {
        // Without this the object would stand at its old size until the delay is over.
        appearable.Transform->SetLocalScale(Vector3(0));
        TweenScale(*appearable.Transform, 1, appearable.AppearDuration)
            .SetEase(appearable.AppearEase)
            .SetDelay(appearable.AppearDelay);
        if (appearable.AppearVfxTemplateId != TemplateId::None) ScheduleEffect(appearable);
        // Left in place, the request would restart the animation on the next run.
        entity.Remove<AppearAnimationRequest>();
    }
}

void VisualAppearableSystem::ScheduleEffect(const VisualAppearable& appearable) const {
    // The effect and position are copied, because the call runs later and must not lean on the
    // component.
    const auto produce = [this, effect = appearable.AppearVfxTemplateId, position = appearable.Transform->Position()] {
        factory->Produce(effect, position);
    };
    DelayedCall(*world, appearable.AppearDelay, produce, TweenClock::Unscaled);
}

}  // namespace game
