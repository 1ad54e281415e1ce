#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/gameplay/animation/baked_animation.h"

namespace game {

/// A child of an animated object that follows a track of its clips, and so carries whatever is worn there.
class BakedAnimationAttachmentPoint final : public Component {
public:
    int Index() const { return index; }

    FIELDS(index)

private:
    int index = 0;
};

struct BakedAnimationAttachmentPointComparer {
    bool operator()(const Ref<BakedAnimationAttachmentPoint>& a, const Ref<BakedAnimationAttachmentPoint>& b) const {
        return a->Index() < b->Index();
    }
};

struct QueuedAnimationData {
    int AnimationIndex = 0;
    std::optional<float> NormalizedTime;
};

/// Plays baked clips by swapping the mesh that its object shows. Clips go by their place in its list.
/// It does not advance on its own, and keeps its state while its object waits in a pool.
class BakedAnimator final : public Component, public VisibilityListener {
public:
    void Init();
    /// Shows the frame for the present time, and then moves the time on.
    void Process(float deltaTime);

    /// Starts a clip at once, and forgets the queue.
    void Play(int animationIndex, std::optional<float> normalizedTime = {});
    /// Plays a clip after the current one has shown its last frame, even if that one loops.
    void Queue(int animationIndex, std::optional<float> normalizedTime = {});
    bool IsInQueue(int animationIndex) const;
    /// -1 when no clip plays.
    int GetCurrentAnimationIndex() const;
    float GetNormalizedTime() const;

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void AddAnimation(Asset<BakedAnimation> clip);
    void CleanAnimations();

    float Speed = 1;
    bool AnimateOnlyIfVisible = false;

    FIELDS(bakedAnimations, Speed, AnimateOnlyIfVisible)

private:
    void OnVisibilityChanged(bool isNowVisible) override { isVisible = isNowVisible; }
    bool WantsVisibility() const override { return AnimateOnlyIfVisible; }

    void PlayNextInQueue();
    void ShowFrame(int frame);
    void Advance(float deltaTime);

    std::vector<Asset<BakedAnimation>> bakedAnimations;
    Ref<MeshFilter> meshFilter;
    const BakedAnimation* currentAnimation = nullptr;
    std::vector<QueuedAnimationData> queuedAnimations;
    int currentFrame = 0;
    float currentAnimationTime = 0;
    bool isVisible = true;
    bool isFinished = false;
    bool isPaused = false;
    std::vector<Ref<BakedAnimationAttachmentPoint>> attachmentPoints;
};

}  // namespace game
