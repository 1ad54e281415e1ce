#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/narrative/triggers.h"

namespace game {

struct GiftId {
    static constexpr std::string_view SheepGift = "sheep_gift";
    static constexpr std::string_view JeansGift = "jeans_gift";
    static constexpr std::string_view TShirtGift = "tshirt_gift";
    static constexpr std::string_view PopcornGift = "popcorn_gift";
    static constexpr std::string_view MilkGift = "milk_gift";
    static constexpr std::string_view DonutGift = "donut_gift";
};

/// One card of a gift. A kind of item derives from it, and is authored below its gift.
class BaseGiftItemData : public Component {
public:
    virtual std::string GetLabel() const { return {}; }

    Sprite GiftItemSprite;
    FIELDS(GiftItemSprite)

protected:
    BaseGiftItemData() = default;
};

struct GiftData {
    std::vector<Ref<BaseGiftItemData>> GiftItemDatas;
};

/// A present that a run of quests earns: from the quest of its trigger to the one that starts its sequence.
class NarrativeGift final : public Component {
public:
    /// One of GiftId.
    std::string Id;
    /// How the progress file knows it.
    int IdHash = 0;
    Ref<QuestStartedTrigger> Trigger;
    game::GiftData GiftData;
    /// It needs no rewarded video.
    bool IsFree = false;

    FIELDS(Id, IsFree)
    void OnLoaded(const Content& source);
};

/// The player's choice on the day-completed screen. It is final once its entity has a ReceivedGiftClaimEvent.
struct Gift {
    bool IsClaim = false;
};

struct ReceivedGiftClaimEvent {};

/// Picks the gift that is being earned, counts the quests towards it and records the player's choice.
void UpdateGifts(const StoryContext& story);

}  // namespace game
