/*
 * Cuts an asset path down to the part after the resources folder, without its extension.
 */
#include "game/bridge/asset_path.h"

namespace game {

std::string AssetPath::ConvertToResourcesPath(std::string_view path) {
    const size_t folder = path.find(ResourcesFolderName);
    if (folder == std::string_view::npos) return {};
    path.remove_prefix(folder + ResourcesFolderName.size());
    // Without a dot, rfind gives npos and substr keeps the whole rest.
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace game
