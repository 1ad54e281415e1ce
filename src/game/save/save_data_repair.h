#pragma once

#include "game/game.h"

// Stored values that would stop every start become the nearest valid ones, with a warning.

namespace game {

struct SaveData;

/// Mends what is wrong whatever the content is. Loading does this.
void RepairSaveData(SaveData& saveData);

/// Moves the player to the nearest level that exists.
void RepairLevelIndex(SaveData& saveData, int levelsCount);

}  // namespace game
