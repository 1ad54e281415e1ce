#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/node.h"
#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace engine {

class GameObject;

/// A value in a content file, on its way into a C++ object.
///
/// A type can be read when it has FIELDS, or a function `void Load(const Content&, T&)` in its own namespace.
/// A type with FIELDS may also have `void OnLoaded(const Content&)`, to check or complete what was read.
class Content {
public:
    /// `scope` is the object from which paths to other objects are followed; plain data has none.
    explicit Content(NodePtr node, GameObject* scope = nullptr) : node(std::move(node)), scope(scope) {}

    bool IsNull() const { return node->Is == Node::Kind::Null; }
    bool IsScalar() const { return node->Is == Node::Kind::Scalar; }
    bool IsList() const { return node->Is == Node::Kind::List; }
    bool IsMap() const { return node->Is == Node::Kind::Map; }

    // Each of these fails when the value is of another kind.
    const std::string& Text() const;
    std::vector<Content> Items() const;
    std::vector<std::pair<Content, Content>> Members() const;
    Content operator[](std::string_view key) const;

    std::optional<Content> Find(std::string_view key) const;
    /// The value under `key`, or this one when there is none: the best place to blame for that field.
    Content Field(std::string_view key) const { return Find(key).value_or(*this); }

    template <class T>
    T As() const {
        T value{};
        Load(*this, value);
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <expectation>, found <this value>".
    [[noreturn]] void FailExpecting(std::string_view expectation) const;
    void Require(bool holds, std::string_view expectation) const {
        if (!holds) FailExpecting(expectation);
    }

    const SourceLocation& Where() const { return node->Where; }
    const NodePtr& Raw() const { return node; }
    GameObject* Scope() const { return scope; }

private:
    NodePtr node;
    GameObject* scope;
};

/// Reads the keys of one map into fields, and refuses the keys that no field asked for.
class FieldReader {
public:
    explicit FieldReader(const Content& map);

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (const auto value = Take(key)) Load(*value, field);
    }

    std::optional<Content> Take(std::string_view key);
    Content TakeRequired(std::string_view key) { return Take(key).value_or(map[key]); }
    void RefuseUnknownKeys() const;

private:
    const Content& map;
    std::vector<std::string_view> knownKeys;
};

template <class T>
concept HasFields = requires(T& value, FieldReader& reader) {
    value.ListFields(reader);
};

void Load(const Content& from, bool& value);
void Load(const Content& from, int& value);
void Load(const Content& from, int64_t& value);
void Load(const Content& from, float& value);
void Load(const Content& from, double& value);
void Load(const Content& from, std::string& value);
/// Vectors are lists of numbers; one number stands for all components.
void Load(const Content& from, Vector2& value);
void Load(const Content& from, Vector3& value);
void Load(const Content& from, Vector4& value);
void Load(const Content& from, Vector2Int& value);
/// Three Euler angles.
void Load(const Content& from, Quaternion& value);
/// "#RRGGBB" or "#RRGGBBAA", in quotes.
void Load(const Content& from, Color& value);
void Load(const Content& from, Color32& value);

int32_t LoadEnum(const Content& from, const EnumTable& table);

template <NamedEnum E>
void Load(const Content& from, E& value) {
    value = static_cast<E>(LoadEnum(from, EnumTable::Of<E>()));
}

template <HasFields T>
void Load(const Content& from, T& value) {
    FieldReader reader(from);
    value.ListFields(reader);
    reader.RefuseUnknownKeys();
    if constexpr (requires { value.OnLoaded(from); }) value.OnLoaded(from);
}

template <class T>
requires(std::is_empty_v<T> && !HasFields<T>) void Load(const Content& from, T&) {
    FieldReader(from).RefuseUnknownKeys();
}

template <class T>
void Load(const Content& from, std::optional<T>& value) {
    if (from.IsNull()) return value.reset();
    Load(from, value.emplace());
}

template <class T>
void Load(const Content& from, std::vector<T>& values) {
    values.clear();
    for (const Content& item : from.Items()) values.push_back(item.As<T>());
}

template <class T, size_t Size>
void Load(const Content& from, std::array<T, Size>& values) {
    const std::vector<Content> items = from.Items();
    from.Require(items.size() == Size, "a list of " + std::to_string(Size));
    for (size_t i = 0; i < Size; ++i) Load(items[i], values[i]);
}

template <class Key, class Value, class Order>
void Load(const Content& from, std::map<Key, Value, Order>& values) {
    values.clear();
    for (const auto& [key, value] : from.Members()) Load(value, values[key.template As<Key>()]);
}

}  // namespace engine
