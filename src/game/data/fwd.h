/*
 * Lets headers name these types without including their full definitions.
 */
#pragma once

namespace game {

class GameDataProvider;
class GameplaySceneData;
class RuntimeData;
class StaticData;
struct LevelData;
struct SaveData;

}  // namespace game
