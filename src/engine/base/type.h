#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The name of a type without its namespace, for messages.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// Numbers the types of one family from 0 upward, as the program starts. A type need not be complete.
template <class Family>
class TypeIndex {
public:
    template <class T>
    static size_t Of() {
        return index<T>;
    }

private:
    static inline size_t next = 0;
    template <class T>
    static inline const size_t index = next++;
};

}  // namespace engine
