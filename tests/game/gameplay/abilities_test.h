#pragma once

#include "game/game_test.h"

namespace game {

/// A crowd has gathered at the rim, and no ability has been bought.
class CrowdAtTheRimTest : public GameTest {
protected:
    void SetUp() override {
        Boot([](SaveData& saveData) {
            SkipStory(saveData);
            saveData.Upgrades = {{UpgradeType::MobsCount, 60}};
        });
        play->Run(2);
    }

    static void Buy(UpgradeType type, int level = 1) { Runtime().UpgradeLevels[type] = level; }
};

}  // namespace game
