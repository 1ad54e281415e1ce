#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// A row of dots, one for each page, of which the selected page's is on.
class Pagination final : public Component {
public:
    void Init(int count, int activeToggleIndex);
    void ChangeActiveToggle(int activeToggleIndex) const;

    FIELDS(paginationToggleTemplate)

private:
    Template paginationToggleTemplate;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace game
