#pragma once

#include <filesystem>

#include "engine/base/ref.h"
#include "game/game.h"
#include "game/save/guarded_file.h"
#include "game/save/settings_data.h"

namespace game {

/// Keeps the live settings and their file. Neither reading nor writing ever stops the game: a failure is logged.
class PlayerSettingsService : public Tracked {
public:
    static std::filesystem::path PathToSettingsFile();

    PlayerSettingsService();

    void Init() { LoadSettings(); }
    void LoadSettings();
    void SaveSettings();

    game::SettingsData SettingsData;

private:
    GuardedFile settingsFile;
};

}  // namespace game
