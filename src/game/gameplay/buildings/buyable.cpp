/*
 * Keeps linked visuals in step with the Bought marker: Init sets their activity from it, and a
 * later BoughtEvent switches them on and adds it.
 */
#include "game/gameplay/buildings/buyable.h"

#include "game/bridge/lifecycle/activation.h"
#include "game/gameplay/buildings/linked_visuals_provider.h"
#include "game/gameplay/visuals/visual_appearable.h"

namespace game {

using BuyableProvider = LinkedVisualsProvider<Buyable, &Buyable::LinkedBuyableEntities>;
REGISTER_COMPONENT(BuyableProvider);

void BuyableSystem::Init() {
    for (auto [entity, buyable] : buyables) {
        for (const ecs::Entity visual : buyable.LinkedBuyableEntities) RequestActivity(visual, entity.Has<Bought>());
    }
}

void BuyableSystem::Run() {
    for (auto [entity, buyable] : justBought) {
        for (const ecs::Entity visual : buyable.LinkedBuyableEntities) {
            visual.Ensure<ActivateSceneObjectRequest>();
            // Visuals that cannot play an appearance are just switched on.
            if (visual.Has<VisualAppearable>()) visual.Ensure<AppearAnimationRequest>();
        }
        entity.Ensure<Bought>();
        // Ends the event, so that one purchase is handled once.
        entity.Remove<BoughtEvent>();
    }
}

}  // namespace game
