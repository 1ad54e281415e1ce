/*
 * Finds, lists and reads the files of the content folder. Document caches each parsed YAML file by
 * path and resolves its includes by calling itself, so the cache also serves to detect cycles.
 */
#include "engine/assets/resources.h"

#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& file, const SourceLocation& askedAt) {
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a folder opens as a stream without failing, hence the second test.
    if (!stream || !std::filesystem::is_regular_file(file, ignored)) {
        throw ContentError(askedAt, fmt::format("expected a readable file {}", file.string()));
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

std::vector<std::string> Resources::List(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code noSuchFolder;
    // A folder that does not exist sets the error code and yields no entries, so the list is
    // empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileOf(folder), noSuchFolder)) {
        if (entry.path().extension() != extension) continue;
        // Paths are relative to Resources, not to `folder`: Resources/Data/Prices.yaml becomes
        // "Data/Prices", the form that Get takes.
        paths.push_back(entry.path().lexically_relative(FileOf("")).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::filesystem::path Resources::FileOf(const std::string& pathWithExtension) {
    return Instance().contentFolder / "Resources" / pathWithExtension;
}

std::string Resources::ReadText(const std::string& pathWithExtension, const SourceLocation& askedAt) {
    return ReadFile(FileOf(pathWithExtension), askedAt);
}

NodePtr Resources::Document(const std::string& path, const SourceLocation& askedAt) {
    auto& documents = Instance().documents;
    if (const auto found = documents.find(path); found != documents.end()) {
        // If A includes B and B includes A, the inner request for A meets the empty entry and
        // blames the include in B.
        if (!found->second) throw ContentError(askedAt, fmt::format("expected '{}' not to include itself", path));
        return found->second;
    }

    const std::filesystem::path file = Instance().contentFolder / (path + ".yaml");
    const auto include = [](const std::string& resource, const SourceLocation& where) {
        return Document("Resources/" + resource, where);
    };
    // The empty entry marks a file that is still being parsed.
    documents[path] = nullptr;
    try {
        return documents[path] = ParseYaml(ReadFile(file, askedAt), file.string(), include);
    } catch (...) {
        // Without this, the empty entry would stay, and the next request would report a cycle in
        // place of the real problem.
        documents.erase(path);
        throw;
    }
}

}  // namespace engine
