#pragma once

#include <memory>
#include <string>

#include "engine/assets/node.h"
#include "engine/base/math.h"

namespace engine {

class Content;
class Texture;
struct SpriteSource;

/// Where a picture lies in the atlas. `Uv.Min` belongs to the picture's bottom left corner and `Uv.Max` to its top
/// right one. The page lives as long as the engine.
struct AtlasRegion {
    const Texture* Page = nullptr;
    Rect Uv;
};

/// The widths of the edges that a nine-sliced picture keeps while its middle stretches.
struct SpriteBorders {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    bool operator==(const SpriteBorders&) const = default;
};

/// A picture for the UI, cheap to copy and empty by default. In content it is the resource path of an SVG file, without
/// the extension, or an emoji written directly. It has no pixels until it is first drawn.
///
/// The root element of an SVG gives the native size and, if it is to be nine-sliced, the borders, as one number or as
/// left, bottom, right and top: `<svg width="128" height="128" data-borders="40 48 40 40">`.
class Sprite {
public:
    /// `askedAt` is blamed when there is no such picture.
    static Sprite At(const std::string& pathOrEmoji, const SourceLocation& askedAt = {});

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The path or the emoji.
    const std::string& Name() const;
    /// In canvas units, as are the borders. Zero for an empty sprite.
    Vector2 Size() const;
    SpriteBorders Borders() const;

    /// The pixels for drawing it with `scale` screen pixels to each unit of its native size. An empty sprite is plain
    /// white.
    AtlasRegion Region(float scale = 1) const;

private:
    std::shared_ptr<const SpriteSource> source;
};

void Load(const Content& from, Sprite& sprite);

}  // namespace engine
