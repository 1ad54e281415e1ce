/*
 * Holds the timings, colours, offsets and templates of the UI, one record for each kind of
 * element, with UiData gathering them. Most of it is plain data that FIELDS lists by name.
 * DialogBubbleData and CollectCurrencyData also declare an OnLoaded check, and the latter picks
 * the icon template for a currency.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/min_max.h"
#include "engine/scene/template.h"
#include "game/data/ids/ability_type.h"
#include "game/data/ids/currency_type.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

/// The pauses of the story and its quests.
struct UiNarrativeData {
    float NarrativeStartOffsetTime = 1.9f;
    float QuestPostCompleteTime = 1.5f;
    float QuestBlockedShowTime = 0.5f;
    float QuestMoveUpTime = 0.3f;
    FIELDS(NarrativeStartOffsetTime, QuestPostCompleteTime, QuestBlockedShowTime, QuestMoveUpTime)
};

struct IndicatorsData {
    Quaternion Rotation;
    FIELDS(Rotation)
};

// One colour for an upgrade's normal state and one for while it is upgrading.
struct UiUpgradesData {
    Color DefaultColor;
    Color UpgradingColor;
    FIELDS(DefaultColor, UpgradingColor)
};

/// The floating texts of payments.
struct ProfitAnnouncersData {
    Color DefaultColor;
    Color CriticalColor;
    Lookup<AbilityType, Color> AbilitiesColors;
    // The factors here start at 1, which leaves whatever they multiply unchanged.
    float CriticalShowTimeFactor = 1;
    float AbilityShowTimeFactor = 1;
    float HardCurrencyShowTimeFactor = 1;
    float DefaultRandomCircleFactor = 1;
    FIELDS(DefaultColor, CriticalColor, AbilitiesColors, CriticalShowTimeFactor, AbilityShowTimeFactor,
           HardCurrencyShowTimeFactor, DefaultRandomCircleFactor)
};

// The print speed has to be above zero, since the time to print a line is its length divided by
// it: 50 characters at 20 a second take 2.5 seconds.
struct DialogBubbleData {
    float ShowDuration = 0;
    float HideDuration = 0;
    float DelayShowBubble = 0;
    /// Characters a second.
    int CharacterPrintSpeed = 0;
    FIELDS(ShowDuration, HideDuration, DelayShowBubble, CharacterPrintSpeed)
    void OnLoaded(const Content& source) const;
};

/// How a floating text appears, rises and fades.
struct MiniAnnouncerData {
    Vector3 Offset;
    Quaternion Rotation;
    float ShowDuration = 0;
    float HideDuration = 0;
    float DelayBeforeHide = 0;
    Vector3 FlyOffset;
    float FadeOffFactor = 0;
    FIELDS(Offset, Rotation, ShowDuration, HideDuration, DelayBeforeHide, FlyOffset, FadeOffFactor)
};

// Shares its offset, rotation and first three timings with MiniAnnouncerData, but has a currency
// duration and a random circle in place of the fly offset and the fade factor. A change to the
// shared fields has to be made in both.
struct CashMiniAnnouncerData {
    Vector3 Offset;
    Quaternion Rotation;
    float ShowDuration = 0;
    float HideDuration = 0;
    float DelayBeforeHide = 0;
    float CurrencyDuration = 0;
    float RandomCircleMultiply = 0;
    FIELDS(Offset, Rotation, ShowDuration, HideDuration, DelayBeforeHide, CurrencyDuration, RandomCircleMultiply)
};

struct CameraRotationData {
    float RotationX = 0;
    FIELDS(RotationX)
};

/// The icons that burst out of a reward and fly to their counter.
struct CollectCurrencyData {
    // The first entry doubles as the icon for currencies that are not listed, so what comes first
    // in the table matters.
    Lookup<CurrencyType, Template> currencyObjects;
    MinMaxFloat Velocity;
    MinMaxFloat VelocityDamping;
    // Both ends have to be above zero. A range of 0 to 1 second is turned down because of its
    // lower end.
    MinMaxFloat CollectDuration;
    Curve CollectVelocityCurve;
    MinMaxFloat CollectDelay;
    MinMaxFloat CreateNewGemDelay;
    // Has to be above zero too, though the default already is.
    int MaxCount = 30;
    FIELDS(currencyObjects, Velocity, VelocityDamping, CollectDuration, CollectVelocityCurve, CollectDelay,
           CreateNewGemDelay, MaxCount)
    void OnLoaded(const Content& source) const;

    /// A currency without an icon of its own gets the first.
    const Template& operator[](CurrencyType currency) const;
};

/// The timings and colours of the UI. Times are in seconds.
struct UiData {
    UiNarrativeData Narrative;
    IndicatorsData Indicators;
    UiUpgradesData Upgrades;
    ProfitAnnouncersData ProfitAnnouncers;
    DialogBubbleData DialogBubble;
    MiniAnnouncerData MiniAnnouncer;
    CashMiniAnnouncerData CashMiniAnnouncer;
    CameraRotationData CameraRotation;
    // Qualified because the member has the name of its type.
    game::CollectCurrencyData CollectCurrencyData;
    FIELDS(Narrative, Indicators, Upgrades, ProfitAnnouncers, DialogBubble, MiniAnnouncer, CashMiniAnnouncer,
           CameraRotation, CollectCurrencyData)
};

}  // namespace game
