#include "engine/assets/Resources.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/core/Statics.h"
#include "engine/templates/TemplateFile.h"
#include "platform/runtime/TypeCatalogue.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>
#include <typeindex>

namespace engine {
namespace {

std::filesystem::path DefaultRoot() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()) / "assets";
}

struct State {
    std::filesystem::path root = DefaultRoot();
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        // The root is a launch parameter and stays; the cache goes.
        Statics::Register("engine.Resources", [] { S().cache.clear(); });
        return s;
    }();
    return *state;
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetFormatError(file.string(), "", "", "the file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Reading trees and records recurses once per level: a deeper file would overflow the stack.
    constexpr int kMaxDepth = 512;
    bool tooDeep = false;
    const Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json json = Json::parse(text.str(), limit);
        if (tooDeep)
            throw AssetFormatError(file.string(), "", "", "nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return json;
    } catch (const Json::parse_error& e) {
        throw AssetFormatError(file.string(), "", "", std::string("malformed JSON: ") + e.what());
    }
}

} // namespace

void Resources::SetAssetsRoot(const std::filesystem::path& root) { S().root = root; }
const std::filesystem::path& Resources::AssetsRoot() { return S().root; }

bool Resources::ConfigureFromCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            SetAssetsRoot(argv[i + 1]);
            return true;
        }
        if (arg.starts_with("--assets=")) {
            SetAssetsRoot(std::string(arg.substr(9)));
            return true;
        }
    }
    return false;
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    State& s = S();
    if (auto it = s.cache.find(path); it != s.cache.end()) {
        if (!it->second->IsDestroyed()) return it->second;
        s.cache.erase(it);
    }
    const std::filesystem::path file = s.root / (path + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const Json json = ReadFile(file);
    const std::string fileText = file.string();
    if (!json.is_object()) throw AssetFormatError(fileText, "", "", "an asset file holds one JSON object");
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string())
        throw AssetFormatError(fileText, "", "$type", "the asset's type name is missing");
    const std::string& typeName = type->get_ref<const std::string&>();

    std::shared_ptr<Asset> asset;
    if (typeName == TemplateFile::kTemplateType || typeName == TemplateFile::kSceneType) {
        asset = Asset::Own(TemplateFile::Decode(json, fileText, typeName == TemplateFile::kSceneType).release(),
                           NameOf(path), path);
        s.cache[path] = asset;
    } else {
        // A data asset: made, cached (so that references back to it resolve), read, then woken.
        const DescribedType* described = DescribedType::FindByName(typeName);
        if (!described || !described->createAsset)
            throw AssetFormatError(fileText, "", "$type", "'" + typeName + "' is not a registered asset type");
        asset = Asset::Own(described->createAsset(), NameOf(path), path);
        s.cache[path] = asset;
        try {
            FieldReader reader(fileText);
            reader.ReadDescribed(*described, dynamic_cast<void*>(asset.get()), json);
        } catch (...) {
            s.cache.erase(path);
            throw;
        }
    }
    Asset::Wake(*asset);
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>(path);
    AsyncOperation::Start(request);
    return request;
}

std::size_t Resources::UnloadUnusedAssets() {
    std::size_t count = 0;
    // Unloading one asset can release others it referenced: repeat until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = S().cache.begin(); it != S().cache.end();) {
            if (it->second.use_count() == 1) {
                std::shared_ptr<Asset> last = std::move(it->second);
                it = S().cache.erase(it);
                last.reset();
                ++count;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return count;
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    std::erase_if(S().cache, [&](const auto& entry) { return entry.second == asset; });
    Object::DestroyImmediate(asset.get());
}

std::size_t Resources::CachedCount() { return S().cache.size(); }

void Resources::ThrowInvalidCast(const std::string& path, const Asset& asset, const std::type_info& wanted) {
    auto name = [](const std::type_info& type) {
        const platform::runtime::TypeInfo* info = platform::runtime::TypeCatalogue::Find(std::type_index(type));
        return info ? info->FullName() : std::string(type.name());
    };
    throw InvalidCastException("Specified cast is not valid: the resource '" + path + "' is a " +
                               name(typeid(asset)) + ", not a " + name(wanted));
}

} // namespace engine
