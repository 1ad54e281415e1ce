#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// The root of a model that a UiPreview shows, with the camera that looks at it.
class UiPreviewObject : public Behaviour {
public:
    /// Null when it has none, and then nothing is shown.
    engine::Camera* Camera() const { return camera.Get(); }
    /// Ends the model.
    virtual void Dismiss() { Object().Destroy(); }

    FIELDS(camera)

private:
    Ref<engine::Camera> camera;
};

/// Shows a live model in an image of the UI. The model stands far from the level, and it and its texture exist only
/// while this is enabled.
class UiPreview final : public Behaviour {
public:
    /// Null until the end of the frame in which this was enabled.
    game::UiPreviewObject* UiPreviewObject() const { return uiPreviewObject.Get(); }

    FIELDS(rawImage, rectTransform, uiPreviewObjectTemplate)

private:
    void OnEnable() override { StartRoutine(CreatePreview()); }
    void OnDisable() override;
    Routine CreatePreview();

    Ref<RawImage> rawImage;
    /// Its size is that of the texture.
    Ref<RectTransform> rectTransform;
    Template uiPreviewObjectTemplate;

    std::shared_ptr<RenderTexture> currentRenderTexture;
    Ref<game::UiPreviewObject> uiPreviewObject;
};

}  // namespace game
