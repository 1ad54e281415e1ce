#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/data/ids/template_id.h"

namespace game {

class EcsEntitySceneObjectFactory;

struct GlowEffectOwner {
    Ref<engine::Transform> Transform;
    TemplateId GlowEffectId = TemplateId::None;
    ecs::Entity GlowEffectEntity;

    FIELDS(GlowEffectId)
};

/// Switches an owner's glow on.
struct GlowEffect {};

/// Keeps a glow object on every owner that has the GlowEffect tag, and on no other.
class GlowEffectSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<GlowEffectOwner, GlowEffect>> glowing;
    ecs::Filter<With<GlowEffectOwner>, Without<GlowEffect>> dark;
};

}  // namespace game
