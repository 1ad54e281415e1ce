#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/current.h"
#include "engine/render/sprite.h"

namespace engine {

/// What the copies of one sprite share.
struct SpriteSource {
    std::string Name;
    /// Empty for an emoji.
    std::string Svg;
    Vector2 Size;
    SpriteBorders Borders;
    /// What has been rasterised so far, by width in pixels.
    mutable std::map<int, AtlasRegion> Regions;
};

/// Every sprite that has been asked for, so that each is read once.
class SpriteLibrary : public Current<SpriteLibrary> {
public:
    static std::shared_ptr<const SpriteSource> Get(const std::string& pathOrEmoji, const SourceLocation& askedAt);

private:
    std::map<std::string, std::shared_ptr<const SpriteSource>> sources;
};

}  // namespace engine
