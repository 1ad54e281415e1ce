#pragma once

#include <filesystem>
#include <map>

#include "engine/device/remote_values.h"

namespace platform {

class Callbacks;

/// Remote values whose server is the file RemoteConfig.json in the data folder: one JSON object of whole numbers and
/// booleans. Without the file a fetch succeeds and brings nothing. There is no cache, so every fetch reads it.
class FileRemoteValues : public engine::RemoteValues {
public:
    FileRemoteValues(Callbacks& callbacks, const std::filesystem::path& dataFolder)
        : callbacks(callbacks), file(dataFolder / "RemoteConfig.json") {}

    void SetDefaults(engine::RemoteValueList values, std::function<void()> onDone) override;
    void Fetch(engine::TimeSpan cacheAge, std::function<void(engine::FetchOutcome)> onDone) override;
    engine::FetchInfo Info() const override { return info; }
    void Activate(std::function<void()> onDone) override;

    int64_t GetLong(const std::string& key) const override;
    bool GetBool(const std::string& key) const override { return GetLong(key) != 0; }

protected:
    using Values = std::map<std::string, engine::RemoteValue>;

    struct Answer {
        engine::FetchOutcome Outcome = engine::FetchOutcome::Completed;
        engine::FetchInfo Info;
        Values Fetched;
    };

    static Answer Failed();
    virtual Answer Download() const;

private:
    Values ReadFile() const;

    Callbacks& callbacks;
    std::filesystem::path file;
    engine::FetchInfo info;
    Values defaults;
    Values fetched;
    Values active;
};

}  // namespace platform
