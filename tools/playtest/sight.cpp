/*
 * Finds objects by the end of their path and works out why a player could not see, touch or read
 * them. Each public check first asks WhyOutOfSight, which walks the parents for anything that
 * hides the object and then tests its centre against the camera and the screen; only then does the
 * check add its own tests. An empty Objection means the object passes. Pick and TryPick run such a
 * check as the judge over the matches in all loaded scenes.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "playtest/failure.h"

namespace playtest {

using namespace engine;

namespace {

/// An alpha or a scale below these shows nothing. Canvases are scaled far down to fit their worlds.
constexpr float Faint = 0.01f;
constexpr float Tiny = 1e-4f;

// Compares from the last name upwards, a whole name at a time. For "Menu/Play", the object Play
// leaves "Menu/", and its parent is then tested against "Menu". An object called "lay" leaves
// "Menu/P", which does not end in a slash, so it is no match.
bool PathEndsIn(const GameObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && PathEndsIn(*object.Parent(), path.substr(0, path.size() - 1));
}

void CollectMatches(const GameObject& parent, std::string_view path, std::vector<GameObject*>& matches) {
    for (GameObject* child : parent.Children()) {
        // A parent is added before its children, which gives the depth-first order that TryPick
        // relies on. Hidden objects are not filtered out here, as that is up to the judge.
        if (PathEndsIn(*child, path)) matches.push_back(child);
        CollectMatches(*child, path, matches);
    }
}

std::vector<GameObject*> Matches(std::string_view path) {
    std::vector<GameObject*> matches;
    for (const auto& scene : Scenes::Loaded()) CollectMatches(scene->Top(), path, matches);
    return matches;
}

bool IsOnScreenCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->Space() == CanvasSpace::Screen;
}

/// The middle of what a finger would aim at. The origin of a thing that stands in the world is often at its foot.
Vector3 WorldCenter(const GameObject& object) {
    if (const RectTransform* rect = RectTransform::Of(object)) return rect->WorldCenter();
    if (const auto* collider = object.GetComponentInChildren<Collider>()) return collider->WorldVolume().Center;
    if (const auto* renderer = object.GetComponent<Renderer>(); renderer && renderer->ShownMesh()) {
        // The centre of the bounds is in the mesh's own space, so it has to go through the
        // transform.
        return object.GetTransform().TransformPoint(renderer->ShownMesh()->GetBounds().Center);
    }
    return object.GetTransform().Position();
}

bool Clips(const GameObject& frame, const GameObject& object) {
    const Clip* clip = frame.GetComponent<Clip>();
    if (!clip || !clip->IsRunning()) return false;
    const RectTransform& rect = RectOf(frame);
    // The test is made in the frame's own space, so a turned or scaled frame works as well. Only
    // the centre counts: an object that is half cut off passes while its centre is inside.
    return !rect.LocalRect().Contains(rect.InverseTransformPoint(WorldCenter(object)));
}

/// What the objects from this one up to its root do to hide it.
Objection WhyVeiled(const GameObject& object) {
    bool isClippable = true;
    for (const GameObject* above = &object; above; above = above->Parent()) {
        // The absolute value keeps mirrored objects, with a scale such as -1, from counting as
        // vanished. Each level is judged by its local scale alone, and z is ignored.
        const Vector3 scale = glm::abs(above->GetTransform().LocalScale());
        const Canvas* canvas = above->GetComponent<Canvas>();
        if (std::min(scale.x, scale.y) < Tiny) return "is scaled to nothing by " + above->Name();
        if (canvas && !canvas->IsRunning()) return "is on the disabled canvas " + above->Name();

        const CanvasGroup* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsRunning() && group->Alpha() < Faint) return "is faded out by " + above->Name();
        if (isClippable && Clips(*above, object)) return "is clipped away by " + above->Name();
        // A canvas with its own sorting escapes the clips above it, but not one on its own object,
        // so the flag changes only after the clip test.
        if (canvas && canvas->OverridesSorting()) isClippable = false;
    }
    return {};
}

Objection WhyOutOfSight(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return "is inactive";
    if (Objection veiled = WhyVeiled(object)) return veiled;
    if (!IsOnScreenCanvas(object)) {
        // This must come before CenterOnScreen, which uses the main camera without a null check. A
        // depth of 0 or less means the object is level with the camera or behind it.
        const Camera* camera = Camera::Main();
        if (!camera || camera->WorldToScreenPoint(WorldCenter(object)).z <= 0) return "is not in front of a camera";
    }
    if (!Rect{{}, Screen::Size()}.Contains(CenterOnScreen(object))) return "is off the screen";
    return {};
}

bool IsShown(const Graphic* graphic) {
    // The veil is tested again for each graphic, because a child can be faded or clipped when the
    // object that was asked about is not.
    return graphic->IsRunning() && graphic->GetColor().a >= Faint && !WhyVeiled(graphic->Object());
}

bool DrawsAnything(const GameObject& object) {
    return std::ranges::any_of(object.GetComponentsInChildren<Graphic>(), IsShown) ||
           std::ranges::any_of(object.GetComponentsInChildren<Renderer>(), &Renderer::IsRunning);
}

/// A part of a widget, such as its caption, need not catch touches itself.
bool StandsFor(const GameObject& hit, const GameObject& object, Vector2 point) {
    if (hit.IsWithin(object)) return true;
    // An object that listens for itself must be hit itself; anything else at that point covers it.
    if (object.GetComponent<PointerListener>()) return false;
    const GameObject* listener = EventSystem::ListenerAt(point);
    // For a caption inside a button, the listener is the button, and the caption lies within it,
    // so the caption passes. With no listener there, the object that was hit takes its place.
    return object.IsWithin(listener ? *listener : hit);
}

}  // namespace

Vector2 CenterOnScreen(const GameObject& object) {
    const Vector3 center = WorldCenter(object);
    // Without a screen canvas there must be a main camera, which WhyOutOfSight makes sure of for
    // its callers.
    return IsOnScreenCanvas(object) ? Canvas::WorldToScreen(center)
                                    : Vector2(Camera::Main()->WorldToScreenPoint(center));
}

Vector2 ToFractions(Vector2 pixel) {
    const Vector2 point = pixel / Vector2(Screen::Size());
    // In a window of 1000 by 500, the pixel (250, 100) becomes (0.25, 0.2) and, with y turned
    // over, (0.25, 0.8).
    return {point.x, 1 - point.y};
}

Objection WhyInvisible(const GameObject& object) {
    if (Objection hidden = WhyOutOfSight(object)) return hidden;
    if (!DrawsAnything(object)) return "draws nothing";
    return {};
}

Objection WhyUntouchable(const GameObject& object) {
    if (Objection hidden = WhyOutOfSight(object)) return hidden;

    const Vector2 point = CenterOnScreen(object);
    const GameObject* hit = EventSystem::ObjectAt(point);
    if (hit && !StandsFor(*hit, object, point)) return "is covered by " + hit->Path();
    // With no UI at the point, an object that has no listener passes, such as one that stands in
    // the world.
    if (!hit && object.GetComponent<PointerListener>()) return "lets touches through";
    return {};
}

Objection WhyUnresponsive(const GameObject& object) {
    if (Objection untouchable = WhyUntouchable(object)) return untouchable;
    if (!EventSystem::IsEnabled()) return "gets no touches while input is switched off";

    const Button* button = object.GetComponent<Button>();
    // Only a Button on the object itself is asked; an object without one passes.
    if (button && !(button->IsRunning() && button->IsInteractable() && CanvasGroup::AllowsInteraction(object))) {
        return "is not interactable";
    }
    return {};
}

Objection WhyNotReading(const GameObject& object, std::string_view part) {
    if (Objection hidden = WhyOutOfSight(object)) return hidden;

    std::vector<std::string> texts;
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        // Hidden labels neither satisfy the check nor appear in the message.
        if (!IsShown(label)) continue;
        if (label->Text().find(part) != std::string::npos) return {};
        texts.push_back(label->Text());
    }
    return texts.empty() ? "shows no text" : fmt::format("reads \"{}\"", fmt::join(texts, "\", \""));
}

GameObject* TryPick(std::string_view path, const Judge& judge) {
    for (GameObject* object : Matches(path)) {
        if (!judge(*object)) return object;
    }
    return nullptr;
}

GameObject& Pick(std::string_view path, const Judge& judge) {
    if (GameObject* object = TryPick(path, judge)) return *object;

    std::vector<GameObject*> matches = Matches(path);
    if (matches.empty()) throw Failure("no object's path ends in {}", path);

    // Of many namesakes, the active ones are the likeliest to be meant.
    constexpr size_t MostReported = 3;
    // The partition is stable, so each group stays in depth-first order. If the second and fourth
    // of five matches are active, the report names the second, fourth and first.
    std::stable_partition(matches.begin(), matches.end(), std::mem_fn(&GameObject::IsActiveInHierarchy));
    matches.resize(std::min(matches.size(), MostReported));
    std::vector<std::string> objections;
    // TryPick found an objection to every match, and the judge is asked again here, so it must
    // give the same verdict twice for the dereference to hold.
    for (const GameObject* object : matches) objections.push_back(object->Path() + " " + *judge(*object));
    throw Failure("{}", fmt::join(objections, "; "));
}

}  // namespace playtest
