#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/time.h"

namespace engine {

using RemoteValue = std::variant<int64_t, bool>;
using RemoteValueList = std::vector<std::pair<std::string, RemoteValue>>;

NAMED_ENUM(FetchOutcome, Completed, Canceled, Faulted);
NAMED_ENUM(LastFetchStatus, Success, Failure, Pending);
NAMED_ENUM(FetchFailureReason, Invalid, Throttled, Error);

/// How the last fetch went.
struct FetchInfo {
    LastFetchStatus Status = LastFetchStatus::Pending;
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    DateTime FetchTime;
    DateTime ThrottledEndTime;
};

/// Values that can be changed without a new build. Fetched values are read only once they have been activated.
/// Completions run on the main thread, at the start of a later frame, in the order asked for.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    virtual void SetDefaults(RemoteValueList defaults, std::function<void()> onDone) = 0;
    /// Values fetched less than `cacheAge` ago are good enough.
    virtual void Fetch(TimeSpan cacheAge, std::function<void(FetchOutcome)> onDone) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void Activate(std::function<void()> onDone) = 0;

    /// The active value, else the default, else 0 or false.
    virtual int64_t GetLong(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace engine
