/*
 * Works out where the main camera should be and eases it there. One system writes Offset and
 * Rotation into the component from upgrades, quest progress and open panels; the other moves the
 * camera towards them. Offset serves as a position in the world, not as a distance from some
 * followed object. The damping velocities stay in the component, so the motion carries on smoothly
 * from run to run.
 */
#include "game/gameplay/camera/camera_transform.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "game/bridge/provider.h"
#include "game/data/config/ui_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/ui/framework/hud_service.h"

namespace game {

class CameraTransformProvider final : public EcsComponentProvider<CameraTransform> {
    // The component drives the main camera and not its own object, so MainCamera must be set in
    // the runtime data by now. The target starts at the base values, which makes it usable before
    // the first run of the system that adjusts it.
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        Component.Transform = Service<GameDataProvider>::Get().RuntimeData().MainCamera->GetTransform();
        Component.Offset = Component.BaseOffset;
        Component.Rotation = Component.BaseRotation;
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(CameraTransformProvider);

void CameraApplyTransformSystem::Run() {
    const Vector3 tilted(staticData->Ui().CameraRotation.RotationX, 0, 0);
    for (auto [entity, camera] : camerasFilter) {
        camera.Offset = camera.BaseOffset + GetProgressOffset();
        camera.Rotation = IsLevelCovered() ? tilted : camera.BaseRotation;
        // Checked only while the start offset is on, so it does not come back once the quest is
        // completed. The offset above is already set, so the change shows on the next run.
        if (isStartOffset) UpdateIsStartOffset();
    }
}

void CameraApplyTransformSystem::UpdateIsStartOffset() {
    isStartOffset = !saveData->NarrativeProgress.IsCompleted(QuestId::PushMobs);
}

Vector3 CameraApplyTransformSystem::GetProgressOffset() const {
    const UpgradesData& upgrades = staticData->Upgrades();
    if (isStartOffset) return {0, upgrades.StartCameraOffset.y, upgrades.StartCameraOffset.z};

    const HoleSizeUpgradeValue& hole = runtimeData->ValueOf(upgrades.HoleSize);
    const MobsCountUpgradeValue& crowd = runtimeData->ValueOf(upgrades.MobsCount);
    // The upgrade that needs more room decides, for each axis by itself: heights of 3 and 5 with
    // depths of -4 and -2 give 5 and -4.
    return {0, std::max(hole.CameraOffsetY, crowd.CameraOffsetY), std::min(hole.CameraOffsetZ, crowd.CameraOffsetZ)};
}

bool CameraApplyTransformSystem::IsLevelCovered() const {
    return hudService->IsHudElementVisible(HudElementType::UpgradesMobs) ||
           hudService->IsHudElementVisible(HudElementType::UpgradesPassiveEffects) ||
           hudService->IsHudElementVisible(HudElementType::QuestPanel);
}

void CameraTransformSystem::Run() {
    CameraTransform* camera = FindCamera();
    if (!camera) return;

    // Faster play shortens the easing so that the camera keeps up: a time of 0.6 at double speed
    // becomes 0.3.
    const float smoothTime = runtimeData->GameplayState == GameplayState::MainGameplay
                                 ? camera->MainGameplaySmoothTime / runtimeData->SpeedMultiplayer
                                 : camera->SequenceSmoothTime;
    Transform& transform = *camera->Transform;
    const Vector3 angles = EulerAngles(transform.Rotation());
    transform.SetPositionAndRotation(
        SmoothDamp(transform.Position(), camera->Offset, camera->OffsetVelocity, smoothTime, Time::Delta()),
        Euler(SmoothDamp(angles, camera->Rotation, camera->RotationVelocity, smoothTime, Time::Delta())));
}

void CameraTransformSystem::Destroy() {
    // Finishes the move at once, so the camera is not left partway. The rotation stays as it is.
    if (const CameraTransform* camera = FindCamera()) camera->Transform->SetPosition(camera->Offset);
}

// Only the first entity counts. The result is null if it has no component or no Transform, and
// both callers then do nothing.
CameraTransform* CameraTransformSystem::FindCamera() const {
    auto* camera = camerasFilter.First().TryGet<CameraTransform>();
    return camera && camera->Transform ? camera : nullptr;
}

}  // namespace game
