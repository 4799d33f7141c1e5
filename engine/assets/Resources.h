#pragma once
// Assets by path. Load(path) reads "<assets root>/<path>.json" once and keeps it in a cache; the same
// path gives the same asset until it is unloaded. The root is the folder "assets" beside the
// executable unless set (the app passes "--assets <dir>" through ConfigureFromCommandLine).
//
// Paths are normalised once ("a/./b//c/../d" is "a/b/d"), so one file is one cache entry and
// Asset::Path() is the normal form; a path that leads outside the root is refused.
//
// A load reads the assets its file refers to one after another, not one inside the other, so a chain
// of references of any length loads; the assets it reaches wake after all are read, the last reached
// first. A load that fails leaves nothing it made behind: not in the cache, not held by the other
// assets it made.
//
// An asset file is one JSON object whose "$type" names its type:
//   {"$type": "Quarnis.LevelTypeSO", "Type": "Short", ...}   a data asset (its fields, FieldReader.h)
//   {"$type": "Template", "root": {object}}                   an object template (TemplateFile.h)
//   {"$type": "Scene", "roots": [{object}, ...]}               a scene's content (TemplateFile.h)
// The asset's name is the last segment of its path.

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/InvalidCastException.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class ResourceRequest;

class Resources {
public:
    static void SetAssetsRoot(const std::filesystem::path& root);
    static const std::filesystem::path& AssetsRoot();
    // Takes "--assets <dir>" or "--assets=<dir>"; false (and the default root) when absent.
    static bool ConfigureFromCommandLine(int argc, const char* const* argv);

    // The asset at the path; null when there is no such file. Bad data throws AssetFormatError, a path
    // that leads outside the root std::invalid_argument.
    static std::shared_ptr<Asset> Load(const std::string& path);
    // Whether there is a file for the path inside the root.
    static bool HasFile(const std::string& path);
    // The same as a T; an asset of another type throws InvalidCastException.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<Asset> asset = Load(path);
        if (!asset) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowInvalidCast(path, *asset, typeid(T));
        return typed;
    }
    // Loads at the end of the frame; the request is done then, holding the asset (or its error).
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // Destroys and drops the cached assets that nothing outside the cache can reach (no scene object,
    // other asset or code holds them, directly or through assets that are held), cycles of assets that
    // refer to each other included; returns how many.
    static std::size_t UnloadUnusedAssets();
    // Drops one asset from the cache and destroys it.
    static void UnloadAsset(const std::shared_ptr<Asset>& asset);
    static std::size_t CachedCount();

    [[noreturn]] static void ThrowInvalidCast(const std::string& path, const Asset& asset,
                                              const std::type_info& wanted);
};

class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : AsyncOperation(1), _path(std::move(path)) {}
    const std::string& Path() const { return _path; }
    // Null until done, and when the load found nothing or failed.
    const std::shared_ptr<Asset>& GetAsset() const { return _asset; }
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        if (!_asset) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(_asset);
        if (!typed) Resources::ThrowInvalidCast(_path, *_asset, typeid(T));
        return typed;
    }

protected:
    void Finish() override { _asset = Resources::Load(_path); }

private:
    std::string _path;
    std::shared_ptr<Asset> _asset;
};

} // namespace engine
