/*
 * Builds the name table of an enumeration from its declaration's source text and searches it in
 * order, so the first of several members with equal values gives the name. Names are views into
 * that text, which must outlive the table.
 */
#include "engine/base/enum.h"

#include <algorithm>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int32_t value = 0;
    for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != std::string_view::npos;) {
        const std::string_view member = declaration.substr(start, declaration.find(',', start) - start);
        if (const size_t equals = member.find('='); equals != std::string_view::npos) {
            value = std::stoi(std::string(member.substr(equals + 1)));
        }
        // Counts on as the compiler does: "A, B = 5, C" gives 0, 5 and 6.
        members.push_back({member.substr(0, member.find_first_of(" =")), value++});
        start += member.size();
    }
}

const EnumTable::Member* EnumTable::Find(int32_t value) const {
    const auto found = std::ranges::find(members, value, &Member::Value);
    return found == members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::Name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace engine
