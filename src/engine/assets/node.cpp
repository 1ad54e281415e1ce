/*
 * Turns YAML text into a tree of immutable, shared nodes that remember their file and line.
 * ParseYaml loads the text and hands the root to Converter, which recurses through lists and maps,
 * swaps includes for the resolver's nodes and resolves `<<` as each map is completed. Overlay does
 * the merging, and problems surface as ContentError.
 */
#include "engine/assets/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace engine {
namespace {

class Converter {
public:
    Converter(const std::string& fileName, const IncludeResolver& include)
        : file(std::make_shared<const std::string>(fileName)), include(include) {}

    SourceLocation At(const YAML::Mark& mark) const { return {file, std::max(mark.line + 1, 1)}; }

    NodePtr Convert(const YAML::Node& yaml, const YAML::Mark& mark, int depth) const {
        auto node = std::make_shared<Node>();
        node->Where = At(mark);
        // An alias may point at a node that encloses it, which would recurse without end. The
        // depth limit turns that into an error.
        if (depth > MaxDepth) throw ContentError(node->Where, "expected a value that does not contain itself");
        if (yaml.Tag() == "!include") return include(yaml.Scalar(), node->Where);
        // yaml-cpp reports "?" for a plain value without a tag and "!" for a quoted one, so only
        // longer tags were written out.
        if (yaml.Tag().size() > 1) throw ContentError(node->Where, "expected no tag but !include, found " + yaml.Tag());

        if (yaml.IsScalar()) {
            node->Is = Node::Kind::Scalar;
            node->Text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node->Is = Node::Kind::List;
            for (const YAML::Node& item : yaml) node->Items.push_back(Convert(item, item.Mark(), depth + 1));
        } else if (yaml.IsMap()) {
            node->Is = Node::Kind::Map;
            for (const auto& pair : yaml) AddMember(*node, pair.first, pair.second, depth);
            return LayOverBases(node);
        }
        return node;
    }

private:
    static constexpr int MaxDepth = 200;

    void AddMember(Node& map, const YAML::Node& key, const YAML::Node& value, int depth) const {
        if (!key.IsScalar()) throw ContentError(At(key.Mark()), "expected a name as key");
        if (map.Find(key.Scalar())) {
            throw ContentError(At(key.Mark()), fmt::format("expected the key '{}' only once", key.Scalar()));
        }
        // A member's value is located at its key, so errors name the key's line even if the value
        // starts further down.
        map.Members.push_back({key.Scalar(), Convert(value, key.Mark(), depth + 1)});
    }

    // Lays the bases on each other in list order, then the map's own members on top. With bases
    // {a: 1, b: 1} and {b: 2} under a map {c: 3}, the result is a 1, b 2, c 3.
    static NodePtr LayOverBases(const std::shared_ptr<Node>& map) {
        const NodePtr bases = map->Find("<<");
        if (!bases) return map;
        std::erase_if(map->Members, [](const Node::Member& member) { return member.Key == "<<"; });

        NodePtr merged;
        for (const NodePtr& base : bases->Is == Node::Kind::List ? bases->Items : std::vector{bases}) {
            if (base->Is != Node::Kind::Map) throw ContentError(bases->Where, "expected a map after '<<'");
            merged = Overlay(merged, base);
        }
        return Overlay(merged, map);
    }

    std::shared_ptr<const std::string> file;
    // Held by reference, so the resolver must outlive the converter.
    const IncludeResolver& include;
};

}  // namespace

std::string SourceLocation::ToString() const {
    return File ? fmt::format("{}:{}", *File, Line) : "(not from content)";
}

ContentError::ContentError(const SourceLocation& where, std::string_view problem)
    : std::runtime_error(where.File ? fmt::format("{}: {}", where.ToString(), problem) : std::string(problem)) {}

NodePtr Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members, key, &Member::Key);
    return found == Members.end() ? nullptr : found->Value;
}

NodePtr Overlay(const NodePtr& base, const NodePtr& over) {
    if (!base || base->Is != Node::Kind::Map || over->Is != Node::Kind::Map) return over;

    // Copies only the top level; the children are still shared with other trees. That is why a
    // changed child is replaced by a new node below and not edited in place.
    auto merged = std::make_shared<Node>(*base);
    merged->Where = over->Where;
    for (const auto& [key, value] : over->Members) {
        const auto below = std::ranges::find(merged->Members, key, &Node::Member::Key);
        if (below == merged->Members.end()) {
            merged->Members.push_back({key, value});
        } else {
            below->Value = Overlay(below->Value, value);
        }
    }
    return merged;
}

NodePtr ParseYaml(const std::string& text, const std::string& fileName, const IncludeResolver& include) {
    const Converter converter(fileName, include);
    try {
        const YAML::Node root = YAML::Load(text);
        return converter.Convert(root, root.Mark(), 0);
    } catch (const YAML::Exception& error) {
        // Only yaml-cpp's own errors arrive here. A ContentError from the conversion or from an
        // include passes through with its own location.
        throw ContentError(converter.At(error.mark), "expected valid YAML: " + error.msg);
    }
}

}  // namespace engine
