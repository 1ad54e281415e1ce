#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/base/current.h"

namespace engine {

/// Read-only data that is loaded once and shared. In content it is a resource path, or the data written in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The content folder. A resource path such as "Data/Prices" names a file below its folder Resources, without the
/// extension. Each file is parsed once and each asset built once.
class Resources : public Current<Resources> {
public:
    explicit Resources(std::filesystem::path contentFolder) : contentFolder(std::move(contentFolder)) {}

    /// `askedAt` is blamed when there is no such file.
    template <class T>
    static Asset<T> Get(const std::string& path, const SourceLocation& askedAt = {}) {
        auto& assets = Instance().assets;
        const std::pair key(TypeIndex<Resources>::Of<T>(), path);
        if (const auto found = assets.find(key); found != assets.end()) {
            if (!found->second) throw ContentError(askedAt, "expected '" + path + "' not to refer to itself");
            return std::static_pointer_cast<const T>(found->second);
        }
        assets[key] = nullptr;
        try {
            const auto asset = std::make_shared<T>();
            Load(Content(Document("Resources/" + path, askedAt)), *asset);
            assets[key] = asset;
            return asset;
        } catch (...) {
            assets.erase(key);
            throw;
        }
    }

    /// Every asset below a resource folder, in the order of their paths.
    template <class T>
    static std::vector<Asset<T>> GetAll(const std::string& folder) {
        std::vector<Asset<T>> all;
        for (const std::string& path : List(folder)) all.push_back(Get<T>(path));
        return all;
    }

    /// The resource paths of the files with that extension below a resource folder, sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view extension = ".yaml");

    /// Where a resource that is not YAML lies, and its bytes. Here the path has its extension: "Localization.csv".
    static std::filesystem::path FileOf(const std::string& pathWithExtension);
    static std::string ReadText(const std::string& pathWithExtension, const SourceLocation& askedAt = {});

    /// A YAML file by its path from the content folder, without the extension.
    static NodePtr Document(const std::string& path, const SourceLocation& askedAt = {});

private:
    std::filesystem::path contentFolder;
    std::map<std::string, NodePtr> documents;
    std::map<std::pair<size_t, std::string>, std::shared_ptr<const void>> assets;
};

template <class T>
void Load(const Content& from, Asset<T>& asset) {
    if (from.IsNull()) {
        asset = nullptr;
    } else if (from.IsScalar()) {
        asset = Resources::Get<T>(from.Text(), from.Where());
    } else {
        const auto written = std::make_shared<T>();
        Load(from, *written);
        asset = written;
    }
}

}  // namespace engine
