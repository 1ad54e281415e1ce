#pragma once

#include <set>
#include <vector>

#include "game/ui/framework/hud_element.h"

namespace game {

NAMED_ENUM(HudElementAppearType, None = 0, Position = 1, Fade = 2, Custom = 3);

/// One widget and the way it comes and goes.
struct HudElementData {
    HudElementType ElementType = HudElementType::None;
    Ref<HudElement> Element;
    HudElementAppearType AppearType = HudElementAppearType::None;
    /// For Position: the anchored positions of these two are the ends of the slide.
    Ref<RectTransform> HiddenSlot;
    Ref<RectTransform> VisibleSlot;

    FIELDS(ElementType, Element, AppearType, HiddenSlot, VisibleSlot)
    void OnLoaded(const Content& source) const;
};

/// The HUD manager: shows and hides widgets by type. A call that arrives during the opposite animation waits for
/// that to end.
class HudService final : public Component {
public:
    void ShowHudElement(HudElementType type, bool isImmediately = false);
    void HideHudElement(HudElementType type, bool isImmediately = false);

    /// True from the call that shows it to the call that hides it, whatever its animation is doing.
    bool IsHudElementVisible(HudElementType type) const { return visibleHudElements.contains(type); }
    bool IsHudElementHidden(HudElementType type) const { return !IsHudElementVisible(type); }
    bool IsHudElementAnimated(HudElementType type) const { return animatedHudElements.contains(type); }

    /// Null when that widget is not a T. Throws when there is no widget of that type.
    template <class T>
    T* GetHudElement(HudElementType type) const {
        return dynamic_cast<T*>(DataOf(type).Element.Get());
    }

    void InitHudElements(const LevelContext& level);
    void ShutdownHudElements();

    FIELDS(showDuration, hideDuration, hudElements)
    void OnLoaded(const Content& source) const;

private:
    void OnDisable() override { KillSequences(); }

    const HudElementData& DataOf(HudElementType type) const;
    void Animate(const HudElementData& data, bool isShowing, float duration);
    void KillSequences();

    float showDuration = 0;
    float hideDuration = 0;
    std::vector<HudElementData> hudElements;
    std::set<HudElementType> visibleHudElements;
    std::set<HudElementType> animatedHudElements;
};

}  // namespace game
