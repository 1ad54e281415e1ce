/*
 * Reads the settings file into SettingsData and writes it back as JSON, turning exceptions into
 * log entries and falling back to the defaults when reading fails.
 */
#include "game/save/player_settings_service.h"

#include "engine/base/log.h"
#include "engine/device/storage.h"
#include "game/save/json.h"

namespace game {
namespace {

constexpr std::string_view SettingsFileName = "Settings.json";

}  // namespace

std::filesystem::path PlayerSettingsService::PathToSettingsFile() {
    return Storage::PathOf(SettingsFileName);
}

PlayerSettingsService::PlayerSettingsService() : settingsFile(SettingsFileName, "settings") {}

void PlayerSettingsService::LoadSettings() {
    Log::Info("Trying to load settings file");
    SettingsData = {};
    try {
        if (!Storage::Exists(SettingsFileName)) return Log::Info("There is no settings file - creating empty one");
        FromJson(ParseJson(Storage::Read(SettingsFileName)), SettingsData);
        Log::Info("Settings file loaded");
    } catch (const std::exception& error) {
        Log::Error("Can't read settings file. {}", error.what());
        // The failure may have come after some members were read, so the defaults are restored as
        // a whole.
        SettingsData = {};
        settingsFile.SetAside();
    }
}

void PlayerSettingsService::SaveSettings() {
    try {
        // The whole text is made before Write starts, so a failing dump leaves the file as it was.
        settingsFile.Write(ToJson(SettingsData).dump());
        Log::Info("Settings file written successfully");
    } catch (const std::exception& error) {
        Log::Error("Can't write settings file. {}", error.what());
    }
}

}  // namespace game
