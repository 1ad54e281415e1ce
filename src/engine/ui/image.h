#pragma once

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// The way in which an image is uncovered as its fill amount grows. Round fills start at the top.
NAMED_ENUM(ImageFill, None, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite stretched over the rectangle, in nine slices if it has borders. Without a sprite, a plain colour.
class Image final : public Graphic {
public:
    void SetSprite(Sprite newSprite) { sprite = std::move(newSprite); }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Shows these in place of its own sprite and colour, until they are given as empty.
    void Disguise(Sprite otherSprite, std::optional<Color> otherColor);

    void Emit(QuadWriter& quads) const override;
    Vector2 PreferredSize() const override;

    FIELDS_WITH_BASE(Graphic, sprite, preserveAspect, borderScale, fill, fillAmount)

private:
    Sprite sprite;
    bool preserveAspect = false;
    float borderScale = 1;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    Sprite disguiseSprite;
    std::optional<Color> disguiseColor;
};

/// A whole texture, such as one that a camera renders into. It shows nothing while it has none.
class RawImage final : public Graphic {
public:
    void SetTexture(Asset<Texture> newTexture) { texture = std::move(newTexture); }

    void Emit(QuadWriter& quads) const override;
    Vector2 PreferredSize() const override;

private:
    Asset<Texture> texture;
};

}  // namespace engine
