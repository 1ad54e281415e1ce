/*
 * Decides which steps stored progress still needs and runs them in order. The constructor accepts
 * a list only if its numbers and versions fit together, and RunMigrations relies on that order.
 * The MigrationNumber in the data selects the steps, while its Version decides whether the data
 * can be used at all. The output of one step is stamped with that step's numbers and becomes the
 * input of the next.
 */
#include "game/save/migrations/save_data_migrator.h"

#include <set>

#include "engine/base/log.h"
#include "engine/device/application.h"
#include "game/save/save_data.h"

namespace game {
namespace {

int VersionOf(const Json& data) {
    RequireJson(data.contains("Version"), "an object with a Version", data);
    return MemberOf<int>(data, "Version");
}

// Rethrows a failure with the step's number, so the caller gets one error type whichever standard
// exception the step threw.
MigrationResult Run(const SaveDataMigration& migration, Json data) {
    try {
        return migration.Run(std::move(data));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Migration failed. Result migration number: {}. Exception: {}",
                                             migration.ResultMigrationNumber(), error.what()));
    }
}

// Without the new MigrationNumber, saved progress would go through the same step again at the next
// run.
void Stamp(Json& data, const SaveDataMigration& migration) {
    data["Version"] = migration.ResultSaveFormatVersion();
    data["MigrationNumber"] = migration.ResultMigrationNumber();
    data["MigrationRanLastTimeUtc"] = ToJson(Time::UtcNow());
}

}  // namespace

SaveDataMigrator::SaveDataMigrator()
    : SaveDataMigrator({std::make_shared<SaveDataMigration1to2>(), std::make_shared<SaveDataMigration2to3>(),
                        std::make_shared<SaveDataMigration3to4>()}) {}

SaveDataMigrator::SaveDataMigrator(Migrations list) : migrations(std::move(list)) {
    const MigrationErrorCode error = CheckMigrationErrors();
    if (error == MigrationErrorCode::None) return;
    Application::Quit();
    throw std::logic_error(
        fmt::format("Something wrong with save migrations. Shutting down. Error code: {}", static_cast<int>(error)));
}

int SaveDataMigrator::MaxResultMigrationNumber() const {
    // The last number is the greatest, because the check demands 1, 2, 3 and so on.
    return migrations.empty() ? 0 : migrations.back()->ResultMigrationNumber();
}

MigrationResult SaveDataMigrator::RunMigrations(const Json& sourceData) const {
    // Null is tested first, since VersionOf throws for it.
    if (sourceData.is_null() || VersionOf(sourceData) > SaveData::CurrentVersion) return {.IsNeedToReset = true};

    MigrationResult result{sourceData};
    int version = VersionOf(sourceData);
    for (const auto& migration : migrations) {
        const int current = MemberOf<int>(result.Data, "MigrationNumber");
        const int next = migration->ResultMigrationNumber();
        // With MigrationNumber 1, the step to 1 is skipped and those to 2 and 3 run. A missing
        // number reads as 0, so none is skipped.
        if (current >= next) continue;

        result = Run(*migration, std::move(result.Data));
        if (result.IsNeedToReset) {
            Log::Info("Need to reset save data. Result migration number: {}.", next);
            break;
        }
        Stamp(result.Data, *migration);
        version = migration->ResultSaveFormatVersion();
        Log::Info("Successfully migrated from {} to {}", current, next);
    }
    Log::Info("Save data migration is completed. Source version: {}, result version: {}", VersionOf(sourceData),
              version);
    return result;
}

MigrationErrorCode SaveDataMigrator::CheckMigrationErrors() const {
    using enum MigrationErrorCode;
    int expected = 0;
    int lastVersion = 1;
    std::set<int> seen;
    for (const auto& migration : migrations) {
        if (migration->ResultMigrationNumber() != ++expected) return UnexpectedMigrationNumber;
        if (!seen.insert(migration->ResultMigrationNumber()).second) return NotUniqueMigrationNumber;
        // Neighbouring steps may share a version, but none may go back to a lower one.
        if (migration->ResultSaveFormatVersion() < lastVersion) return TooEarlySaveFormatVersion;
        lastVersion = migration->ResultSaveFormatVersion();
    }
    // Raising CurrentVersion without a last step that results in it ends here, at construction.
    if (lastVersion != SaveData::CurrentVersion) return CurrentSaveFormatVersionNotSynced;
    return expected == std::ssize(migrations) ? None : UnexpectedTotalMigrationNumber;
}

}  // namespace game
