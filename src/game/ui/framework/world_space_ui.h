#pragma once

#include "engine/animation/animator.h"
#include "engine/ecs/world.h"
#include "engine/ui/image.h"
#include "game/game.h"

namespace game {

/// The canvas in the 3D scene under which a level spawns its world-space widgets.
class WorldSpaceUiService final : public Component {
public:
    RectTransform& RootTransform() const { return RectOf(*this); }
    void Shutdown() const { Object().DestroyChildren(); }
};

/// Base of the world-space widgets that are bound to a level.
class WorldSpaceUiElement : public Component {
public:
    virtual void Init(ecs::World& world) { World = world; }
    void Shutdown() { World = nullptr; }

protected:
    Ref<ecs::World> World;
};

/// An icon whose animator shows and hides it by the integer parameter "State".
class IndicatorUiElement : public WorldSpaceUiElement {
public:
    static constexpr int ShowAnimationValue = 0;
    static constexpr int HideAnimationValue = 1;
    static constexpr int QuickHideAnimationValue = 2;

    Ref<Image> IndicatorImage;
    Ref<engine::Animator> Animator;

    FIELDS(IndicatorImage)

private:
    void OnCreate() override { Animator = RequireComponent<engine::Animator>(); }
};

/// An indicator that fills up while an interaction lasts.
class InteractionIndicatorUiElement final : public IndicatorUiElement {
public:
    void Init(ecs::World& world) override;
    void Show();
    void Hide();
    void UpdateFillAmount(float amount) const { IndicatorImage->SetFillAmount(amount); }

private:
    void SetState(int state);

    bool isVisible = false;
};

}  // namespace game
