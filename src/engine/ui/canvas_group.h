#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, disables or lets touches through everything on and below its object. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    /// False when a group on or above `object` is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    /// Whether its buttons and toggles respond.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

    FIELDS(alpha, interactable, blocksRaycasts)

private:
    void OnCreate() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
