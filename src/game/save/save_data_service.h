#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "game/game.h"
#include "game/save/guarded_file.h"
#include "game/save/save_data.h"

namespace game {

class SaveDataMigrator;

/// Reads and writes the progress file. Neither ever stops the game: a failure is logged, a failed write leaves the old
/// file whole, and a file that cannot be used is kept under another name before a fresh game replaces it.
class SaveDataService : public Tracked {
public:
    static std::filesystem::path PathToSaveFile();

    /// Throws when the list of migrations is inconsistent.
    SaveDataService();
    ~SaveDataService();

    void Init();

    /// The stored progress in the current format, or else a fresh record.
    SaveData Load();
    void Save(const SaveData& saveData);
    SaveData CreateSaveData() const;

    /// The HMAC-SHA256 of the record under a new random key, in hexadecimal. The file's Key is written empty instead.
    static std::string GetKey(const SaveData& saveData);

private:
    std::optional<SaveData> Read() const;

    std::unique_ptr<SaveDataMigrator> saveDataMigrator;
    GuardedFile saveFile;
};

}  // namespace game
