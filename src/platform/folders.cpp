/*
 * Finds the default content folder by searching upwards from the executable, and the data folder
 * from the environment.
 */
#include "platform/folders.h"

#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path DefaultContentFolder() {
    // For /opt/game/bin/run this tries /opt/game/bin, /opt/game, /opt and /, then stops, as the
    // root has no relative path.
    for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / "content/Project.yaml")) return folder / "content";
    }
    throw std::runtime_error("There is no content folder near the program; name one with --content");
}

fs::path DefaultDataFolder() {
    // An unset, empty or relative value is not absolute, so HOME is tried next.
    if (const fs::path base = PathFromEnvironment("XDG_DATA_HOME"); base.is_absolute()) return base / "pallowmere";
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/pallowmere";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

}  // namespace platform
