/*
 * Renders a template's model into a texture through its own camera and shows that in a RawImage.
 * Enabling starts the routine that builds both, and disabling releases them.
 */
#include "game/screens/effects/ui_preview.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr Vector3 StagePosition{10000, 1000, -1000};

}  // namespace

REGISTER_COMPONENT(UiPreviewObject);
REGISTER_COMPONENT(UiPreview);

Routine UiPreview::CreatePreview() {
    // By then the layout has given the area its size.
    co_await EndOfFrame();

    currentRenderTexture = std::make_shared<RenderTexture>(Vector2Int(rectTransform->Size()));
    GameObject& model = uiPreviewObjectTemplate.Instantiate(Scenes::Loaded().front()->Top(), StagePosition);
    uiPreviewObject = model.RequireComponent<game::UiPreviewObject>();
    if (Camera* camera = uiPreviewObject->Camera()) {
        camera->SetTargetTexture(*currentRenderTexture);
        rawImage->SetTexture(currentRenderTexture);
    }
}

void UiPreview::OnDisable() {
    rawImage->SetTexture({});
    currentRenderTexture.reset();
    // The reference is cleared before Dismiss, so disabling again, or before the model was
    // created, dismisses nothing.
    if (const auto model = std::exchange(uiPreviewObject, nullptr)) model->Dismiss();
}

}  // namespace game
