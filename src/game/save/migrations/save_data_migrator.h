#pragma once

#include <memory>
#include <vector>

#include "game/game.h"
#include "game/save/migrations/save_data_migration.h"

namespace game {

/// What can be wrong with a list of migrations.
NAMED_ENUM(MigrationErrorCode, None = 0, UnexpectedMigrationNumber = 1, NotUniqueMigrationNumber = 2,
           UnexpectedTotalMigrationNumber = 3, TooEarlySaveFormatVersion = 4, CurrentSaveFormatVersionNotSynced = 5);

/// Brings stored progress to the current format by running every migration that it has not had yet.
class SaveDataMigrator {
public:
    using Migrations = std::vector<std::shared_ptr<const SaveDataMigration>>;

    SaveDataMigrator();
    /// Asks the application to quit and throws when the list is inconsistent, so that it never touches a file.
    explicit SaveDataMigrator(Migrations list);

    int MaxResultMigrationNumber() const;

    /// Asks for a reset when there is no data or a newer release wrote it. Throws when a migration fails.
    MigrationResult RunMigrations(const Json& sourceData) const;

private:
    MigrationErrorCode CheckMigrationErrors() const;

    /// In the order of their numbers, which the check makes sure of.
    Migrations migrations;
};

}  // namespace game
