#pragma once

#include <filesystem>

namespace platform {

/// The nearest folder "content" with a project in it, beside the executable or above. Throws when there is none.
std::filesystem::path DefaultContentFolder();

/// $XDG_DATA_HOME/pallowmere, or ~/.local/share/pallowmere when that is not set.
std::filesystem::path DefaultDataFolder();

}  // namespace platform
