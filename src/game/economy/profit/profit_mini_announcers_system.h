/*
 * Declares the system that reads pending credits and posts one floating text for each, with a
 * helper for each property of the text.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/economy/profit/profit_point.h"

namespace game {

/// Words, colours and places the floating text of each credit.
class ProfitMiniAnnouncersSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    using Credit = CreateProfitMiniAnnouncerRequest;

    // Static because the place follows from the credit alone, whereas the other helpers read the
    // configuration.
    static Vector3 GetPosition(const Credit& credit);
    std::string GetText(const Credit& credit) const;
    Color GetColor(const Credit& credit) const;
    float GetHoldTime(const Credit& credit) const;
    float GetScatter(const Credit& credit) const;

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<ecs::World> world;
    ecs::Filter<With<Credit>> credits;
};

}  // namespace game
