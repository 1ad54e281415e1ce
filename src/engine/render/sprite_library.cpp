/*
 * Reads pictures once and keeps them under the string they were asked for by. Get tells an emoji
 * from an SVG path, and the reader for that kind checks it and finds its size. A reader that fails
 * throws before anything is stored, so the next request reads again.
 */
#include "engine/render/sprite_library.h"

#include <iterator>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// The numbers in an attribute of the root element.
std::vector<float> NumbersOf(std::string_view svg, std::string_view attribute) {
    // Without a root element this is the end of the text, which leaves the root empty; substr
    // would throw on a start beyond the end.
    const size_t begin = std::min(svg.find("<svg"), svg.size());
    std::string root(svg.substr(begin, svg.find('>', begin) - begin));
    std::ranges::replace(root, '\n', ' ');

    // The leading space keeps width from matching inside stroke-width.
    const std::string key = fmt::format(" {}=", attribute);
    const size_t found = root.find(key);
    if (found == root.npos) return {};
    std::istringstream value(root.substr(found + key.size()));
    // Skips the opening quote. Reading then stops at the first thing that is not a number, such as
    // the closing quote.
    value.ignore();
    return {std::istream_iterator<float>(value), {}};
}

SpriteSource ReadSvg(const std::string& path, const SourceLocation& askedAt) {
    SpriteSource source{path, Resources::ReadText(path + ".svg", askedAt)};
    const auto require = [&](bool holds, std::string_view expectation) {
        if (!holds) throw ContentError(askedAt, fmt::format("expected {}.svg to have {}", path, expectation));
    };

    const std::vector<float> width = NumbersOf(source.Svg, "width");
    const std::vector<float> height = NumbersOf(source.Svg, "height");
    require(width.size() == 1 && height.size() == 1 && width[0] >= 1 && height[0] >= 1, "a width and a height");
    source.Size = {width[0], height[0]};

    std::vector<float> borders = NumbersOf(source.Svg, "data-borders");
    // No number means 0 on all sides and one serves all four; two or three fail the check below.
    if (borders.size() <= 1) borders.resize(4, borders.empty() ? 0 : borders[0]);
    require(borders.size() == 4 && borders[0] + borders[2] <= width[0] && borders[1] + borders[3] <= height[0],
            "one or four data-borders that fit inside it");
    source.Borders = {borders[0], borders[1], borders[2], borders[3]};
    return source;
}

SpriteSource ReadEmoji(const std::string& emoji, const SourceLocation& askedAt) {
    std::string_view rest = emoji;
    if (!Typefaces::Emoji().Has(TakeCharacter(rest))) {
        throw ContentError(askedAt, fmt::format("expected an emoji that the emoji font has, found '{}'", emoji));
    }
    return {emoji, "", Vector2(Typeface::EmojiSide)};
}

}  // namespace

std::shared_ptr<const SpriteSource> SpriteLibrary::Get(const std::string& pathOrEmoji, const SourceLocation& askedAt) {
    auto& sources = Instance().sources;
    if (const auto found = sources.find(pathOrEmoji); found != sources.end()) return found->second;

    // In UTF-8 a character outside ASCII starts with a byte of 0x80 or more. Where char is signed,
    // the comparison would never hold without the cast.
    const bool isEmoji = !pathOrEmoji.empty() && static_cast<uint8_t>(pathOrEmoji.front()) >= 0x80;
    SpriteSource source = isEmoji ? ReadEmoji(pathOrEmoji, askedAt) : ReadSvg(pathOrEmoji, askedAt);
    return sources[pathOrEmoji] = std::make_shared<const SpriteSource>(std::move(source));
}

}  // namespace engine
