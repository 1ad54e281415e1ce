/*
 * Turns the progress record into JSON and back. Loading parses the text, migrates the raw JSON,
 * fills the record from it, checks its version and then repairs its values. If a step fails, the
 * file is set aside and a fresh record is returned. Saving builds the whole text before handing it
 * to the guarded file.
 */
#include "game/save/save_data_service.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "engine/base/log.h"
#include "engine/device/storage.h"
#include "game/save/migrations/save_data_migrator.h"
#include "game/save/save_data_repair.h"

namespace game {
namespace {

constexpr std::string_view FileName = "Progress.json";

/// The root of the file.
struct SaveSignedData {
    std::string Key;
    std::optional<SaveData> Data;
    FIELDS(Key, Data)
};

/// The two computed members are for whoever looks into the file. They are never read back.
Json FileOf(const SaveData& saveData) {
    Json file = ToJson(SaveSignedData{.Key = "", .Data = saveData});
    file["Data"]["LevelNumber"] = ToJson(saveData.LevelNumber());
    file["Data"]["LevelPlayedTime"] = ToJson(saveData.LevelPlayedTime());
    return file;
}

/// False when the data is of no use.
bool Migrate(Json& data, const SaveDataMigrator& migrator) {
    try {
        MigrationResult result = migrator.RunMigrations(data);
        data = std::move(result.Data);
        return !result.IsNeedToReset;
    } catch (const std::exception& error) {
        Log::Error("Cannot migrate save file. Exception: {}", error.what());
        return false;
    }
}

}  // namespace

std::filesystem::path SaveDataService::PathToSaveFile() {
    return Storage::PathOf(FileName);
}

SaveDataService::SaveDataService()
    : saveDataMigrator(std::make_unique<SaveDataMigrator>()), saveFile(FileName, "save") {}

SaveDataService::~SaveDataService() = default;

void SaveDataService::Init() {
    Log::Info("Save data service inited successfully");
}

SaveData SaveDataService::CreateSaveData() const {
    SaveData saveData;
    saveData.Version = SaveData::CurrentVersion;
    // A fresh record already has the current layout, so it takes the migrator's highest number.
    saveData.MigrationNumber = saveDataMigrator->MaxResultMigrationNumber();
    return saveData;
}

SaveData SaveDataService::Load() {
    Log::Info("Trying to load save file");
    try {
        // A first start returns here, before SetAside, since there is no file to keep.
        if (!Storage::Exists(FileName)) {
            Log::Info("There is no save file - creating empty one");
            return CreateSaveData();
        }
        if (std::optional<SaveData> stored = Read()) {
            RepairSaveData(*stored);
            Log::Info("Save file loaded");
            return *stored;
        }
    } catch (const std::exception& error) {
        Log::Error("Can't read save file. {}", error.what());
    }

    // Reached when Read gives nothing and when reading or repairing throws. The file must be moved
    // before returning, because the next Save writes under the same name.
    saveFile.SetAside();
    return CreateSaveData();
}

std::optional<SaveData> SaveDataService::Read() const {
    Json file = ParseJson(Storage::Read(FileName));
    SaveSignedData stored;
    if (file.is_object()) {
        // Migration has to precede FromJson, as older data may not fit the present fields. A root
        // that is not an object skips both steps and ends as a parse error below.
        if (!Migrate(file["Data"], *saveDataMigrator)) return std::nullopt;
        FromJson(file, stored);
    }

    if (!stored.Data) {
        Log::Error("Cannot parse save file");
    } else if (stored.Data->Version <= 0) {
        Log::Info("Unsupported save file version");
        return std::nullopt;
    }
    return stored.Data;
}

void SaveDataService::Save(const SaveData& saveData) {
    try {
        // Building the text is inside the try too, so a record that cannot be serialised is logged
        // and not thrown to the caller.
        saveFile.Write(FileOf(saveData).dump());
        Log::Info("Save file written successfully");
    } catch (const std::exception& error) {
        Log::Error("Can't write save file. {}", error.what());
    }
}

std::string SaveDataService::GetKey(const SaveData& saveData) {
    const std::string text = FileOf(saveData)["Data"].dump();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::array<unsigned char, SHA256_CBLOCK> key{};
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // The && keeps HMAC from running on a key that was not filled. RAND_bytes reports success as
    // 1, and HMAC returns null on failure.
    const bool isSigned = RAND_bytes(key.data(), key.size()) == 1 &&
                          HMAC(EVP_sha256(), key.data(), key.size(), bytes, text.size(), digest.data(), nullptr);
    if (!isSigned) throw std::runtime_error("Can't sign the save data");
    // Each byte takes two digits, so 10 becomes "0a" and the 32 bytes always give 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace game
