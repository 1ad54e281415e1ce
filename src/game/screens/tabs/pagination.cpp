/*
 * Makes one toggle for each page from a template, and redraws the whole row whenever the active
 * index changes.
 */
#include "game/screens/tabs/pagination.h"

#include "engine/scene/component_type.h"
#include "engine/ui/toggle.h"

namespace game {

REGISTER_COMPONENT(Pagination);

void Pagination::Init(int count, int activeToggleIndex) {
    for (int i = 0; i < count; ++i) toggles.emplace_back(paginationToggleTemplate.Instantiate<Toggle>(Object()));
    ChangeActiveToggle(activeToggleIndex);
}

void Pagination::ChangeActiveToggle(int activeToggleIndex) const {
    // An index outside the row turns them all off.
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOn(i == activeToggleIndex);
}

}  // namespace game
