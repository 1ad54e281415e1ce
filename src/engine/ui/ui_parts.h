#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/fwd.h"

namespace engine {

/// Components of one kind, in the order in which they were added. Those that are gone drop out.
template <class T>
class PartList {
public:
    void Add(T& part) {
        if (parts.size() == parts.capacity()) std::erase(parts, nullptr);
        parts.emplace_back(part);
    }

    /// The last one that still exists, running or not.
    T* Any() const {
        return Last([](const T&) { return true; });
    }
    /// The last one that is running.
    T* Running() const {
        return Last([](const T& part) { return part.IsRunning(); });
    }

    template <class Call>
    void ForEachRunning(Call call) const {
        for (const Ref<T>& part : parts) {
            if (part && part->IsRunning()) call(*part);
        }
    }

private:
    template <class Test>
    T* Last(Test test) const {
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (*part && test(**part)) return part->Get();
        }
        return nullptr;
    }

    std::vector<Ref<T>> parts;
};

/// The components of one object that layout, drawing and hit-testing ask for in every frame. Each enters itself here
/// once, which spares them a search by type.
struct UiParts {
    PartList<const Graphic> Graphics;
    PartList<const Canvas> Canvases;
    PartList<const GraphicRaycaster> Raycasters;
    PartList<const CanvasGroup> Groups;
    PartList<const Clip> Clips;
    PartList<const Button> Buttons;
    PartList<const LayoutGroup> Layouts;
    PartList<const FitToContent> Fitters;
};

}  // namespace engine
