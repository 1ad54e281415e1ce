#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "game/data/ids/template_id.h"

namespace game {

class EcsEntitySceneObjectFactory;

/// An object that grows out of nothing when it is asked to, with an effect if it names one.
struct VisualAppearable {
    Ref<engine::Transform> Transform;
    float AppearDelay = 0;
    float AppearDuration = 0;
    Ease AppearEase = Ease::OutBack;
    TemplateId AppearVfxTemplateId = TemplateId::None;

    FIELDS(AppearDelay, AppearDuration, AppearEase, AppearVfxTemplateId)
};

struct AppearAnimationRequest {};

/// Plays the appear animations that were asked for.
class VisualAppearableSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    void ScheduleEffect(const VisualAppearable& appearable) const;

    ecs::Inject<ecs::World> world;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<VisualAppearable, AppearAnimationRequest>> appearing;
};

}  // namespace game
