#pragma once

#include <span>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/game.h"

namespace engine::ecs {
class World;
}

namespace game {

/// A card that shows one reward: a picture and a line of text on a background.
class RewardCard final : public Component {
public:
    engine::Image& Image() const { return *image; }
    engine::Label& Label() const { return *label; }
    engine::Image& BackgroundImage() const { return *backgroundImage; }
    RectTransform& CachedRectTransform() const;

    FIELDS(image, label, backgroundImage)

private:
    Ref<engine::Image> image;
    Ref<engine::Label> label;
    Ref<engine::Image> backgroundImage;
};

/// Has the cards fly one after another, growing to full size, into centred rows of three below the top of
/// `destination`. The layout that held them must be off. The sequence ends with `destination`.
Sequence FlyRewardCards(std::span<const Ref<RewardCard>> cards, GameObject& destination, ecs::World& world);

}  // namespace game
