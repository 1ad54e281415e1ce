#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit enumeration that knows its names, at namespace scope:
///
///     NAMED_ENUM(CurrencyType, None = 0, Soft = 1, Hard = 2);
///
/// It is then formatted and read from content by name. Values are plain decimal numbers, or left to count on.
#define NAMED_ENUM(Type, ...)                                           \
    enum class Type : int32_t { __VA_ARGS__ };                          \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Type) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int32_t Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Member> Members() const { return members; }
    const Member* Find(int32_t value) const;
    const Member* Find(std::string_view name) const;

private:
    std::vector<Member> members;
};

template <NamedEnum E>
bool IsDeclared(E value) {
    return EnumTable::Of<E>().Find(static_cast<int32_t>(value)) != nullptr;
}

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string NameOf(E value) {
    const auto* member = EnumTable::Of<E>().Find(static_cast<int32_t>(value));
    return member ? std::string(member->Name) : std::to_string(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* member = EnumTable::Of<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->Value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(engine::NameOf(value), context);
    }
};
