#pragma once

#include <string>

#include "game/data/ids/template_id.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

/// The asset path of each pooled template, such as "content/Resources/Mobs/Mob.yaml". In content the pairs of id and
/// path are sorted into named groups, which mean nothing to the game.
struct TemplatesLookup : Lookup<TemplateId, std::string> {};

void Load(const Content& from, TemplatesLookup& lookup);

}  // namespace game
