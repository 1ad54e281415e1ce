#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/base/large_number.h"
#include "engine/base/time.h"
#include "game/game.h"

// The form of records in the progress and settings files. Only this folder's sources include it.
//
// A record is an object with the members of its FIELDS list, in that order. Reading keeps the default of a member that
// is missing, passes over unknown ones, and throws at a value of the wrong kind.

namespace game {

using Json = nlohmann::ordered_json;

/// Blank text gives null. Throws when it is not JSON, or is nested more deeply than any record could be.
Json ParseJson(std::string_view text);

/// Throws "expected <expectation>, found <kind of value>" unless `holds`.
void RequireJson(bool holds, std::string_view expectation, const Json& found);

Json ToJson(bool value);
Json ToJson(int value);
Json ToJson(float value);
Json ToJson(const std::string& value);
Json ToJson(DateTime value);
Json ToJson(const LargeNumber& value);

void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, DateTime& value);
void FromJson(const Json& json, LargeNumber& value);

/// The value of the member with that name, or the number that the key spells.
int32_t ParseEnumKey(const std::string& key, const EnumTable& table);

template <NamedEnum E>
Json ToJson(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
void FromJson(const Json& json, E& value) {
    int number = 0;
    FromJson(json, number);
    value = static_cast<E>(number);
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json();
}

template <class T>
void FromJson(const Json& json, std::optional<T>& value) {
    if (json.is_null()) return value.reset();
    FromJson(json, value.emplace());
}

template <class T>
Json ToJson(const std::vector<T>& values) {
    Json json = Json::array();
    for (const T& value : values) json.push_back(ToJson(value));
    return json;
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values) {
    RequireJson(json.is_array() || json.is_null(), "a list", json);
    values.clear();
    for (const Json& item : json) FromJson(item, values.emplace_back());
}

template <NamedEnum Key, class T>
Json ToJson(const std::map<Key, T>& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) json[NameOf(key)] = ToJson(value);
    return json;
}

template <NamedEnum Key, class T>
void FromJson(const Json& json, std::map<Key, T>& values) {
    RequireJson(json.is_object() || json.is_null(), "an object", json);
    values.clear();
    for (const auto& [key, value] : json.items()) {
        FromJson(value, values[static_cast<Key>(ParseEnumKey(key, EnumTable::Of<Key>()))]);
    }
}

/// Leaves `value` alone when `object` has no such member. An error names the member.
template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    const auto member = object.find(name);
    if (member == object.end()) return;
    try {
        FromJson(*member, value);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

template <class T>
T MemberOf(const Json& object, const char* name) {
    T value{};
    ReadMember(object, name, value);
    return value;
}

template <HasFields Record>
Json ToJson(Record record) {
    Json json = Json::object();
    record.ListFields([&](const char* name, const auto& field) { json[name] = ToJson(field); });
    return json;
}

template <HasFields Record>
void FromJson(const Json& json, Record& record) {
    RequireJson(json.is_object() || json.is_null(), "an object", json);
    record.ListFields([&](const char* name, auto& field) { ReadMember(json, name, field); });
}

}  // namespace game
