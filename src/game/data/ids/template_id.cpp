/*
 * Reads digits and minus signs as a number, named or not, and other text as a name.
 */
#include "game/data/ids/template_id.h"

#include "engine/assets/content.h"

namespace game {

void Load(const Content& from, TemplateId& id) {
    const bool isNumber = from.Text().find_first_not_of("-0123456789") == std::string::npos;
    id = TemplateId{isNumber ? from.As<int>() : LoadEnum(from, EnumTable::Of<TemplateId>())};
}

}  // namespace game
