/*
 * Turns parsed nodes into C++ values and reports what does not fit, with its place in the source.
 * Loaders check through Require or FailExpecting, which end in a thrown ContentError, so callers
 * need no error codes. For maps, Take notes each key asked for, and RefuseUnknownKeys, called
 * after the last Take, rejects the rest. Lists and maps hand their scope on to the values inside
 * them.
 */
#include "engine/assets/content.h"

#include <charconv>

namespace engine {
namespace {

std::string Describe(const Node& node) {
    switch (node.Is) {
        case Node::Kind::Scalar: return fmt::format("'{}'", node.Text);
        case Node::Kind::List: return fmt::format("a list of {}", node.Items.size());
        case Node::Kind::Map: return "a map";
        case Node::Kind::Null: break;
    }
    return "nothing";
}

template <class Number>
void LoadNumber(const Content& from, Number& value) {
    const std::string_view text = from.Raw()->Text;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up: 12px fails, and so does 1.5 for a whole number. from_chars
    // also accepts inf and nan, which the last test refuses; a value out of range sets `error`.
    const bool isNumber = error == std::errc{} && end == text.end() && std::isfinite(static_cast<double>(value));
    from.Require(isNumber, std::is_integral_v<Number> ? "a whole number" : "a number");
}

template <glm::length_t Size, class Number>
void LoadVector(const Content& from, glm::vec<Size, Number>& vector) {
    // One number fills the vector: 2 gives (2, 2, 2) for a Vector3. A list must have exactly Size
    // numbers.
    if (from.IsScalar()) {
        vector = glm::vec<Size, Number>(from.As<Number>());
        return;
    }
    const auto numbers = from.As<std::array<Number, Size>>();
    for (glm::length_t i = 0; i < Size; ++i) vector[i] = numbers[i];
}

}  // namespace

const std::string& Content::Text() const {
    Require(IsScalar(), "a text");
    return node->Text;
}

std::vector<Content> Content::Items() const {
    Require(IsList(), "a list");
    std::vector<Content> items;
    items.reserve(node->Items.size());
    for (const NodePtr& item : node->Items) items.emplace_back(item, scope);
    return items;
}

std::vector<std::pair<Content, Content>> Content::Members() const {
    Require(IsMap(), "a map");
    std::vector<std::pair<Content, Content>> members;
    for (const auto& [key, value] : node->Members) {
        // A key becomes a scalar node of its own, so that it can be read like a value, for
        // instance into the key type of a std::map. Errors about it point to the place of its
        // value.
        const auto name = std::make_shared<const Node>(Node{Node::Kind::Scalar, value->Where, key});
        members.emplace_back(Content(name, scope), Content(value, scope));
    }
    return members;
}

Content Content::operator[](std::string_view key) const {
    const auto value = Find(key);
    if (!value) FailExpecting(fmt::format("a map with the key '{}'", key));
    return *value;
}

std::optional<Content> Content::Find(std::string_view key) const {
    NodePtr value = node->Find(key);
    return value ? std::optional(Content(std::move(value), scope)) : std::nullopt;
}

void Content::Fail(std::string_view problem) const {
    throw ContentError(node->Where, problem);
}

void Content::FailExpecting(std::string_view expectation) const {
    Fail(fmt::format("expected {}, found {}", expectation, Describe(*node)));
}

// Null passes as a map without keys, so the fields keep their defaults. The reader holds a
// reference to `map`, which must outlive it.
FieldReader::FieldReader(const Content& map) : map(map) {
    map.Require(map.IsMap() || map.IsNull(), "a map");
}

std::optional<Content> FieldReader::Take(std::string_view key) {
    // Noted even when the map lacks it, so that the error can list it among the expected keys.
    // Only a view is kept, so the text must last as long as the reader.
    knownKeys.push_back(key);
    return map.Find(key);
}

void FieldReader::RefuseUnknownKeys() const {
    for (const auto& [key, value] : map.Raw()->Members) {
        if (std::ranges::find(knownKeys, key) != knownKeys.end()) continue;
        const std::string known = knownKeys.empty() ? "none" : fmt::format("one of {}", fmt::join(knownKeys, ", "));
        throw ContentError(value->Where, fmt::format("unknown key '{}', expected {}", key, known));
    }
}

void Load(const Content& from, bool& value) {
    value = from.Raw()->Text == "true";
    from.Require(value || from.Raw()->Text == "false", "true or false");
}

void Load(const Content& from, int& value) {
    LoadNumber(from, value);
}

void Load(const Content& from, int64_t& value) {
    LoadNumber(from, value);
}

void Load(const Content& from, float& value) {
    LoadNumber(from, value);
}

void Load(const Content& from, double& value) {
    LoadNumber(from, value);
}

void Load(const Content& from, std::string& value) {
    value = from.Text();
}

void Load(const Content& from, Vector2& value) {
    LoadVector(from, value);
}

void Load(const Content& from, Vector3& value) {
    LoadVector(from, value);
}

void Load(const Content& from, Vector4& value) {
    LoadVector(from, value);
}

void Load(const Content& from, Vector2Int& value) {
    LoadVector(from, value);
}

void Load(const Content& from, Quaternion& value) {
    // Goes through Vector3, so a single number is taken for all three angles.
    value = Euler(from.As<Vector3>());
}

void Load(const Content& from, Color& value) {
    const auto color = Color::Parse(from.Raw()->Text);
    from.Require(color.has_value(), R"(a colour in quotes, "#RRGGBB" or "#RRGGBBAA")");
    value = *color;
}

void Load(const Content& from, Color32& value) {
    // Goes through Color, so both types accept the same notation and fail with the same message.
    value = Color32::From(from.As<Color>());
}

int32_t LoadEnum(const Content& from, const EnumTable& table) {
    if (const auto* member = table.Find(std::string_view(from.Raw()->Text))) return member->Value;
    std::vector<std::string_view> names;
    for (const auto& member : table.Members()) names.push_back(member.Name);
    from.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

}  // namespace engine
