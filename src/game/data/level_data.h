#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// What a new game starts with.
struct LevelData {
    int StartCurrencyValue = 0;
    int StartTicketValue = 0;

    FIELDS(StartCurrencyValue, StartTicketValue)
};

/// Holds the LevelData of the level scene that it stands in.
class LevelDataProvider final : public Component {
public:
    const game::LevelData& LevelData() const { return levelData; }

    FIELDS(levelData)

private:
    game::LevelData levelData;
};

}  // namespace game
