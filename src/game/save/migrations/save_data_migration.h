#pragma once

#include "game/game.h"
#include "game/save/json.h"

namespace game {

/// The migrated progress, or the request to start a fresh game instead.
struct MigrationResult {
    Json Data;
    bool IsNeedToReset = false;
};

/// One step from an older format of the progress towards the current one. It works on the file's Data member.
class SaveDataMigration {
public:
    virtual ~SaveDataMigration() = default;

    /// The MigrationNumber and the Version that a file has after this step.
    virtual int ResultMigrationNumber() const = 0;
    virtual int ResultSaveFormatVersion() const = 0;
    virtual MigrationResult Run(Json saveData) const = 0;
};

/// Starts the game over: only the creation time and the gems survive.
class SaveDataMigration1to2 final : public SaveDataMigration {
public:
    int ResultMigrationNumber() const override { return 1; }
    int ResultSaveFormatVersion() const override { return 2; }
    MigrationResult Run(Json saveData) const override;
};

/// Takes back three reworked upgrades, refunds the gems spent on them, and forgets the quest for one.
class SaveDataMigration2to3 final : public SaveDataMigration {
public:
    int ResultMigrationNumber() const override { return 2; }
    int ResultSaveFormatVersion() const override { return 3; }
    MigrationResult Run(Json saveData) const override;
};

/// Hands out the chests that earlier prestiges would have earned, and spares old hands the free-cash tutorial.
class SaveDataMigration3to4 final : public SaveDataMigration {
public:
    int ResultMigrationNumber() const override { return 3; }
    int ResultSaveFormatVersion() const override { return 4; }
    MigrationResult Run(Json saveData) const override;
};

}  // namespace game
