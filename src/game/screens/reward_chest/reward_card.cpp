/*
 * Works out a grid for the cards of an opened chest and builds the sequence that flies them there
 * one after another. Each card is re-anchored to the top centre first, because the grid positions
 * are measured from that point. The sequence is returned so that the caller can stop it.
 */
#include "game/screens/reward_chest/reward_card.h"

#include "engine/ecs/world.h"
#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/services/audio/sound_requests.h"

namespace game {
namespace {

constexpr Vector2 GiftCardOffset{40, 30};
constexpr int CellCount = 3;
constexpr float StartFlyDelay = 0.5f;
constexpr float GiftCardStartFlyOffset = 0.1f;
constexpr float FlyDuration = 0.5f;
constexpr float GrowDuration = 0.25f;
constexpr Vector2 TopCentre{0.5f, 1};

// Rows hold up to three cards, and each row is centred by itself. For index 4 of five cards sized
// 100 by 100, the row is 1 and holds two cards, so the cell is (0.5, -1). Times 140 by 130 that is
// (70, -130), and the first row's depth of 50 makes it (70, -180).
Vector2 GridPosition(int index, int count, Vector2 size) {
    const int row = index / CellCount;
    const int cardsInRow = std::min(count - row * CellCount, CellCount);
    const Vector2 cell{static_cast<float>(index % CellCount) - static_cast<float>(cardsInRow - 1) / 2, -row};
    const float firstRowDepth = count > CellCount ? size.y / 2 : size.y;
    return cell * (size + GiftCardOffset) - Vector2(0, firstRowDepth);
}

}  // namespace

REGISTER_COMPONENT(RewardCard);

RectTransform& RewardCard::CachedRectTransform() const {
    return RectOf(*this);
}

Sequence FlyRewardCards(std::span<const Ref<RewardCard>> cards, GameObject& destination, ecs::World& world) {
    const Sequence flight = NewSequence(destination);
    const auto count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = cards[i]->CachedRectTransform();
        rect.SetAnchors(TopCentre, TopCentre);
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vector2(rect.Width(), 0));

        // Runs later, when the card or the world may be gone, so both are tested. The card changes
        // parent only at its own take-off.
        const auto takeOff = [card = cards[i], &destination, level = Ref(world)] {
            if (!card || !level) return;
            card->Object().SetParent(destination);
            level->Post(PlayUiSoundRequest{SoundId::UiCards});
        };
        // Card 2 starts at 0.5 + 0.2 = 0.7; its growth ends at 0.95 and its move at 1.2.
        const float start = StartFlyDelay + GiftCardStartFlyOffset * static_cast<float>(i);
        flight.InsertCallback(start, takeOff)
            .Insert(start, TweenAnchoredPosition(rect, GridPosition(i, count, rect.Size()), FlyDuration))
            .Insert(start, TweenScale(rect, 1, GrowDuration).SetEase(Ease::InOutBack));
    }
    return flight;
}

}  // namespace game
