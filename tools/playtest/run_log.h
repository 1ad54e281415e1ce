#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace playtest {

/// All that is logged while it lives, from any thread. It takes the place of any other listener to the log.
class RunLog {
public:
    RunLog();
    ~RunLog();

    /// The lines of that level or a graver one.
    std::vector<std::string> Lines(engine::LogLevel from = engine::LogLevel::Debug) const;
    /// Forgets the errors that contain `part`, and says whether there were any.
    bool TakeErrors(std::string_view part);

private:
    mutable std::mutex mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace playtest
