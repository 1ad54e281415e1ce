#pragma once

#include <filesystem>

namespace platform {

/// Plays the content in a window until that is closed, the game quits, or SIGINT, SIGTERM or SIGHUP arrives.
void RunOnDesktop(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

}  // namespace platform
