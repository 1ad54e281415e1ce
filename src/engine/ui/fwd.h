/*
 * Forward declarations of the UI classes, for code that only needs pointers or references to them.
 */
#pragma once

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Clip;
class FitToContent;
class Graphic;
class GraphicRaycaster;
class Image;
class Label;
class LayoutGroup;
class QuadWriter;
class RawImage;
class RectTransform;
class ScrollView;
class Toggle;
class UiEventEmitter;

}  // namespace engine
