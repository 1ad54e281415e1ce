/*
 * Plays the server's part with a local file. Values pass through two steps: Fetch reads the file
 * into a waiting set, and Activate copies that set to where GetLong looks first, ahead of the
 * defaults. Completions are posted to the main thread, so none runs inside the call that asked for
 * it.
 */
#include "platform/services/file_remote_values.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/base/log.h"
#include "platform/services/callbacks.h"

namespace platform {

using namespace engine;

void FileRemoteValues::SetDefaults(RemoteValueList values, std::function<void()> onDone) {
    defaults = Values(values.begin(), values.end());
    callbacks.OnMainThread(std::move(onDone));
}

void FileRemoteValues::Fetch(TimeSpan /*cacheAge*/, std::function<void(FetchOutcome)> onDone) {
    info.Status = LastFetchStatus::Pending;
    // The file is read when the callback falls due, not when Fetch is called, and until then the
    // status stays pending.
    callbacks.OnMainThread([this, onDone = std::move(onDone)] {
        Answer answer = Download();
        info = answer.Info;
        // A failed fetch leaves the values of the last good one in place, ready for Activate.
        if (info.Status == LastFetchStatus::Success) fetched = std::move(answer.Fetched);
        onDone(answer.Outcome);
    });
}

void FileRemoteValues::Activate(std::function<void()> onDone) {
    active = fetched;
    callbacks.OnMainThread(std::move(onDone));
}

int64_t FileRemoteValues::GetLong(const std::string& key) const {
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            // Booleans convert to 1 or 0, which is what GetBool relies on. A key found in neither
            // map gives 0.
            return std::visit([](int64_t value) { return value; }, found->second);
        }
    }
    return 0;
}

FileRemoteValues::Answer FileRemoteValues::Failed() {
    return {FetchOutcome::Faulted, {.Status = LastFetchStatus::Failure, .FailureReason = FetchFailureReason::Error}};
}

FileRemoteValues::Answer FileRemoteValues::Download() const {
    try {
        return {.Info = {.Status = LastFetchStatus::Success, .FetchTime = Time::UtcNow()}, .Fetched = ReadFile()};
    } catch (const std::exception& error) {
        Log::Warning("Can't read {}. {}", file.string(), error.what());
        return Failed();
    }
}

FileRemoteValues::Values FileRemoteValues::ReadFile() const {
    Values values;
    // No file means an empty set and not an error, so the fetch still succeeds.
    if (!std::filesystem::exists(file)) return values;

    const auto json = nlohmann::json::parse(std::ifstream(file));
    if (!json.is_object()) throw std::runtime_error("Expected a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            values[key] = value.get<int64_t>();
        } else {
            // One unfit value, such as 1.5 or a string, fails the whole fetch, since Download
            // turns the exception into a failed answer.
            throw std::runtime_error(fmt::format("Expected a whole number or a boolean for {}", key));
        }
    }
    return values;
}

}  // namespace platform
