#pragma once

#include <filesystem>
#include <optional>

#include "engine/ecs/world.h"
#include "playtest/playtest.h"

/// A temporary folder that holds a late saved game: the largest crowd, a hat, and every ability.
class LateSave {
public:
    LateSave();
    ~LateSave();

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

/// The real game from that save, played by a finger that swipes across the crowd every other second.
class BusyGame {
public:
    static constexpr int ShippedCrowd = 200;

    /// Plays until the abilities have begun to fire. The crowd is a multiple of the shipped one.
    explicit BusyGame(int mobs);

    void Frame(engine::GraphicsDevice* graphics = nullptr);
    void GoToLevel(int levelIndex);

    playtest::Playtest& Play() { return *play; }
    /// Whether the next frame writes the progress file.
    bool IsAboutToSave() const;
    int LivingMobs() const;
    int DyingMobs() const;
    int WalkingMobs() const;

private:
    void AwaitLevel();
    void MoveFinger();

    LateSave save;
    std::optional<playtest::Playtest> play;
    engine::Ref<engine::ecs::World> world;
    int frames = 0;
};
