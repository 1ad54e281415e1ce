/*
 * Gives fields of canvas groups, graphics, images and rect transforms a text name, each paired
 * with a getter and a setter. The registrations run while the array below is initialized, so
 * nothing has to call them, and they take place in the order of its entries.
 */
#include "engine/animation/animated_property.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Property = AnimatedProperty;

// Reads alpha out of the whole color, to pair with Graphic::SetAlpha, which takes that channel
// alone.
float AlphaOf(const Graphic& graphic) {
    return graphic.GetColor().a;
}

// The group comes first: on an object that has both, "alpha" fades all that is below it.
[[maybe_unused]] const bool areUiPropertiesRegistered[] = {
    Property::Register<CanvasGroup>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha),
    Property::Register<CanvasGroup>("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable),
    Property::Register<CanvasGroup>("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts),
    Property::Register<Graphic>("alpha", AlphaOf, &Graphic::SetAlpha),
    Property::Register<Graphic>("color", &Graphic::GetColor, &Graphic::SetColor),
    Property::Register<Image>("fillAmount", &Image::FillAmount, &Image::SetFillAmount),
    Property::Register<RectTransform>("anchoredPosition", &RectTransform::AnchoredPosition,
                                      &RectTransform::SetAnchoredPosition),
    Property::Register<RectTransform>("size", &RectTransform::Size, &RectTransform::SetSize),
};

}  // namespace
}  // namespace engine
