#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/ecs/filter.h"
#include "game/core/level/gameplay_ecs_controller.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"

namespace game {

class HudService;
class UiService;

/// The real game with the shipped content, without a window.
class GameTest : public testing::Test {
protected:
    /// Starts the game on this test's data folder, ending the run before it if there is one, and plays until a
    /// level runs.
    void Boot();
    /// The same from a fresh progress record with some changes.
    void Boot(const std::function<void(SaveData&)>& edit);
    /// Marks every sequence and tutorial as seen and the first quest as done, and opens the control panel's items, so
    /// that the story leaves the player alone.
    static void SkipStory(SaveData& saveData);
    void GoToLevel(int levelIndex);
    /// Taps an object as soon as it takes touches, and lets what follows play for a while.
    void Press(std::string_view path, double seconds = 0.5);

    static GameplayEcsController& Host();
    static ecs::World& World() { return Host().World(); }
    static const StaticData& Config() { return Service<GameDataProvider>::Get().StaticData(); }
    static RuntimeData& Runtime() { return Service<GameDataProvider>::Get().RuntimeData(); }
    static SaveData& Progress() { return Service<GameDataProvider>::Get().SaveData(); }
    static UiService& Ui();
    static HudService& Hud();

    template <class... Components>
    static ecs::Filter<With<Components...>> All() {
        return ecs::Filter<With<Components...>>(World());
    }

    void TearDown() override;

    ScratchFolder data;
    playtest::Options options{.DataFolder = data.Path()};
    std::optional<playtest::Playtest> play;

private:
    void AwaitLevel();
};

}  // namespace game
