#pragma once

#include <string>
#include <string_view>

namespace game::AssetPath {

inline constexpr std::string_view ResourcesFolderName = "/Resources/";

/// "content/Resources/Mobs/Mob.yaml" gives "Mobs/Mob". A path outside a resources folder gives the empty text.
std::string ConvertToResourcesPath(std::string_view path);

}  // namespace game::AssetPath
