#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in a content file.
struct SourceLocation {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// "file:line".
    std::string ToString() const;
};

/// Content that cannot be used. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLocation& where, std::string_view problem);
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

/// One value of a parsed content file. Nodes never change, so files that include each other share them.
struct Node {
    enum class Kind { Null, Scalar, List, Map };
    struct Member {
        std::string Key;
        NodePtr Value;
    };

    Kind Is = Kind::Null;
    SourceLocation Where;
    std::string Text;
    std::vector<NodePtr> Items;
    std::vector<Member> Members;

    /// The value under `key`, or null.
    NodePtr Find(std::string_view key) const;
};

/// `over` laid on `base`: maps merge key by key, all the way down; any other value replaces the one below it.
NodePtr Overlay(const NodePtr& base, const NodePtr& over);

/// Parses YAML. `!include Path` stands for the node that `include` gives for that path, and the key `<<` names
/// the map, or list of maps, that its neighbours are laid over.
using IncludeResolver = std::function<NodePtr(const std::string& path, const SourceLocation& askedAt)>;
NodePtr ParseYaml(const std::string& text, const std::string& fileName, const IncludeResolver& include);

}  // namespace engine
