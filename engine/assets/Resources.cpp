#include "engine/assets/Resources.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/core/OverflowingNumbers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFile.h"

#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

std::filesystem::path DefaultRoot() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()) / "assets";
}

// A data asset made by a load whose fields are still to be read.
struct PendingRead {
    std::shared_ptr<Asset> asset;
    const DescribedType* type;
    Json json;
    std::string file;
};

// The outermost Load in progress: the assets it made, in the order it reached them, and the data
// assets waiting for their fields. Loads asked for while fields are read (the references) only make
// and queue their asset.
struct LoadSession {
    std::vector<std::shared_ptr<Asset>> made;
    std::deque<PendingRead> reads;
};

struct State {
    std::filesystem::path root = DefaultRoot();
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
    LoadSession* session = nullptr;
};

std::size_t Collect(State& s);

State& S() {
    static State* state = [] {
        auto* s = new State();
        // The root is a launch parameter and stays; the cache goes, cycles of assets included.
        Statics::Register("engine.Resources", [] {
            Collect(S());
            S().cache.clear();
            S().session = nullptr;
        });
        return s;
    }();
    return *state;
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the path is in its normal form already: no empty, "." or ".." segment and no NUL, so that a
// load of a cached asset by its own path builds no string.
bool IsNormal(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

// "a/./b//c/../d" -> "a/b/d"; a leading "/" is the root itself.
std::string NormalisedPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos)
        throw std::invalid_argument("Resources: the asset path holds a NUL character");
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") {
            if (parts.empty())
                throw std::invalid_argument("Resources: the asset path '" + std::string(path) +
                                            "' leads outside the assets root");
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string normal;
    for (std::string_view part : parts) {
        if (!normal.empty()) normal += '/';
        normal += part;
    }
    return normal;
}

Json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetFormatError(file.string(), "", "", "the file cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // The JSON reader refuses a whole file for one number beyond the double range; such a number
    // reads as an infinity instead, which the field it lands in reports.
    const std::vector<OverflowingNumbers::Found> overflows = OverflowingNumbers::Replace(text);
    std::size_t nulls = 0;
    std::size_t nextOverflow = 0;
    // Reading trees and records recurses once per level: a deeper file would overflow the stack.
    constexpr int kMaxDepth = 512;
    bool tooDeep = false;
    const Json::parser_callback_t callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kMaxDepth) tooDeep = true;
        if (event == Json::parse_event_t::value && parsed.is_null()) {
            if (nextOverflow < overflows.size() && overflows[nextOverflow].nullIndex == nulls) {
                const double infinity = std::numeric_limits<double>::infinity();
                parsed = overflows[nextOverflow++].negative ? -infinity : infinity;
            }
            ++nulls;
        }
        return !tooDeep;
    };
    try {
        Json json = Json::parse(text, callback);
        if (tooDeep)
            throw AssetFormatError(file.string(), "", "",
                                   "nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return json;
    } catch (const Json::parse_error& e) {
        throw AssetFormatError(file.string(), "", "", std::string("malformed JSON: ") + e.what());
    } catch (const Json::exception& e) {
        throw AssetFormatError(file.string(), "", "", std::string("unreadable JSON: ") + e.what());
    }
}

// Empties the asset references of an asset, so that assets holding each other can be freed.
class Clearing final : public AssetReferences {
public:
    Clearing() : AssetReferences(true) {}
    void Reached(const Asset&) override {}
};

// A failed load leaves nothing it made: not in the cache, not in the fields of the other assets it
// made, which may hold each other. None of them was woken.
void Abandon(State& s, LoadSession& session) {
    session.reads.clear();
    for (const std::shared_ptr<Asset>& asset : session.made) {
        auto it = s.cache.find(asset->Path());
        if (it != s.cache.end() && it->second == asset) s.cache.erase(it);
    }
    Clearing clearing;
    for (const std::shared_ptr<Asset>& asset : session.made) AssetReferences::Walk(*asset, clearing);
    session.made.clear();
}

// Every object and component of the built prototypes of the cached templates, each to its template's
// index among the cache's entries.
using PrototypeIndex = std::unordered_map<ObjectId, std::size_t>;

void AddPrototype(SceneObject& root, std::size_t node, PrototypeIndex& index) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        index.emplace(object->Id(), node);
        index.emplace(object->GetTransform()->Id(), node);
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) index.emplace(object->GetComponentAt(i)->Id(), node);
        const Transform& transform = *object->GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            stack.push_back(transform.GetChild(i)->GetSceneObject());
    }
}

// The prototypes' templates that a walk's Ref fields name.
class PrototypeReach final : public AssetReferences {
public:
    explicit PrototypeReach(const PrototypeIndex& index) : AssetReferences(false, true), _index(index) {}
    std::vector<std::size_t> found;
    void Reached(const Asset&) override {}
    void ReachedObject(ObjectId id) override {
        if (const auto it = _index.find(id); it != _index.end()) found.push_back(it->second);
    }

private:
    const PrototypeIndex& _index;
};

void WalkComponent(Component& component, AssetReferences& references) {
    const DescribedType* type = DescribedType::Find(std::type_index(typeid(component)));
    if (type && type->references) type->references(dynamic_cast<void*>(&component), references);
}

void WalkPrototype(SceneObject& root, AssetReferences& references) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            WalkComponent(*object->GetComponentAt(i), references);
        const Transform& transform = *object->GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            stack.push_back(transform.GetChild(i)->GetSceneObject());
    }
}

// The assets reachable from outside the cache: those held by more than the cache and the cached
// assets' fields, and every asset they reach. The rest are destroyed, their hooks seeing their fields
// whole, then emptied and dropped, so that cycles are freed and no chain frees itself recursively.
//
// References to a template's prototype are weak, yet copies instantiate from them: a template whose
// prototype a live scene object names through a Ref field counts as held from outside, and one whose
// prototype a cached asset (or another template's prototype) names is reached from that asset.
std::size_t Collect(State& s) {
    struct Node {
        std::map<std::string, std::shared_ptr<Asset>, std::less<>>::iterator entry;
        long heldByCache = 1;
        std::vector<std::size_t> reaches;
        bool reached = false;
    };
    std::vector<Node> nodes;
    std::unordered_map<const Asset*, std::size_t> index;
    nodes.reserve(s.cache.size());
    for (auto it = s.cache.begin(); it != s.cache.end(); ++it) {
        index.emplace(it->second.get(), nodes.size());
        nodes.push_back(Node{it, 1, {}, false});
    }
    class Counting final : public AssetReferences {
    public:
        Counting(std::vector<Node>& nodes, const std::unordered_map<const Asset*, std::size_t>& index)
            : AssetReferences(false), _nodes(nodes), _index(index) {}
        std::size_t from = 0;
        void Reached(const Asset& asset) override {
            const auto it = _index.find(&asset);
            if (it == _index.end()) return;
            ++_nodes[it->second].heldByCache;
            _nodes[from].reaches.push_back(it->second);
        }

    private:
        std::vector<Node>& _nodes;
        const std::unordered_map<const Asset*, std::size_t>& _index;
    } counting(nodes, index);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        counting.from = i;
        AssetReferences::Walk(*nodes[i].entry->second, counting);
    }
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].entry->second.use_count() > nodes[i].heldByCache) {
            nodes[i].reached = true;
            stack.push_back(i);
        }
    }
    PrototypeIndex prototypes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto* tree = dynamic_cast<const Template*>(nodes[i].entry->second.get());
        if (SceneObject* root = tree ? tree->BuiltPrototype() : nullptr) AddPrototype(*root, i, prototypes);
    }
    // Without a built prototype no reference can name one: the common case walks nothing more.
    if (!prototypes.empty()) {
        PrototypeReach reach(prototypes);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            reach.found.clear();
            Asset& asset = *nodes[i].entry->second;
            AssetReferences::Walk(asset, reach);
            const auto* tree = dynamic_cast<const Template*>(&asset);
            if (SceneObject* root = tree ? tree->BuiltPrototype() : nullptr) WalkPrototype(*root, reach);
            nodes[i].reaches.insert(nodes[i].reaches.end(), reach.found.begin(), reach.found.end());
        }
        reach.found.clear();
        for (Component* component : SceneObject::FindObjectsOfType<Component>(true)) WalkComponent(*component, reach);
        for (std::size_t i : reach.found) {
            if (nodes[i].reached) continue;
            nodes[i].reached = true;
            stack.push_back(i);
        }
    }
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        for (std::size_t next : nodes[i].reaches) {
            if (nodes[next].reached) continue;
            nodes[next].reached = true;
            stack.push_back(next);
        }
    }
    std::vector<std::shared_ptr<Asset>> unused;
    for (Node& node : nodes) {
        if (node.reached) continue;
        unused.push_back(std::move(node.entry->second));
        s.cache.erase(node.entry);
    }
    for (const std::shared_ptr<Asset>& asset : unused) Object::DestroyImmediate(asset.get());
    Clearing clearing;
    for (const std::shared_ptr<Asset>& asset : unused) AssetReferences::Walk(*asset, clearing);
    return unused.size();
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

bool Resources::HasFile(const std::string& path) {
    std::string key;
    try {
        key = NormalisedPath(path);
    } catch (const std::invalid_argument&) {
        return false;
    }
    std::error_code ec;
    return !key.empty() && std::filesystem::is_regular_file(S().root / (key + ".json"), ec);
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    State& s = S();
    const bool normal = IsNormal(path);
    const std::string normalised = normal ? std::string() : NormalisedPath(path);
    const std::string& key = normal ? path : normalised;
    if (key.empty()) return nullptr;
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        if (!it->second->IsDestroyed()) return it->second;
        s.cache.erase(it);
    }
    const std::filesystem::path file = s.root / (key + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;

    // Makes the asset and caches it (so that references back to it resolve); a data asset's fields are
    // queued for reading.
    const auto make = [&s, &key, &file](LoadSession& session) {
        Json json = ReadFile(file);
        const std::string fileText = file.string();
        if (!json.is_object()) throw AssetFormatError(fileText, "", "", "an asset file holds one JSON object");
        auto type = json.find("$type");
        if (type == json.end() || !type->is_string())
            throw AssetFormatError(fileText, "", "$type", "the asset's type name is missing");
        const std::string& typeName = type->get_ref<const std::string&>();
        std::shared_ptr<Asset> asset;
        if (typeName == TemplateFile::kTemplateType || typeName == TemplateFile::kSceneType) {
            std::unique_ptr<ObjectTree> tree =
                TemplateFile::Decode(json, fileText, typeName == TemplateFile::kSceneType);
            asset = Asset::Own(tree.release(), NameOf(key), key);
        } else {
            const DescribedType* described = DescribedType::FindByName(typeName);
            if (!described || !described->createAsset)
                throw AssetFormatError(fileText, "", "$type", "'" + typeName + "' is not a registered asset type");
            asset = Asset::Own(described->createAsset(), NameOf(key), key);
            session.reads.push_back(PendingRead{asset, described, std::move(json), fileText});
        }
        session.made.push_back(asset);
        s.cache[key] = asset;
        return asset;
    };
    if (s.session) return make(*s.session);

    LoadSession session;
    s.session = &session;
    std::shared_ptr<Asset> asset;
    try {
        asset = make(session);
        // One asset's fields at a time: the references they name are made and queued meanwhile, so an
        // asset is read before the assets it names; checks across assets wait until all are read.
        std::vector<PendingRead> read;
        while (!session.reads.empty()) {
            read.push_back(std::move(session.reads.front()));
            session.reads.pop_front();
            FieldReader reader(read.back().file);
            reader.ReadDescribed(*read.back().type, dynamic_cast<void*>(read.back().asset.get()), read.back().json);
            read.back().json = Json();
        }
        for (const PendingRead& done : read) {
            if (!done.type->checkRead) continue;
            FieldReader reader(done.file);
            done.type->checkRead(dynamic_cast<void*>(done.asset.get()), reader);
        }
    } catch (...) {
        s.session = nullptr;
        Abandon(s, session);
        throw;
    }
    s.session = nullptr;
    // An asset's references are awake before it is: for a chain, the last link wakes first.
    for (auto it = session.made.rbegin(); it != session.made.rend(); ++it) Asset::Wake(**it);
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>(path);
    AsyncOperation::Start(request);
    return request;
}

std::size_t Resources::UnloadUnusedAssets() { return Collect(S()); }

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    std::erase_if(S().cache, [&](const auto& entry) { return entry.second == asset; });
    Object::DestroyImmediate(asset.get());
}

std::size_t Resources::CachedCount() { return S().cache.size(); }

void Resources::ThrowInvalidCast(const std::string& path, const Asset& asset, const std::type_info& wanted) {
    auto name = [](const std::type_info& type) {
        const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(std::type_index(type));
        return info ? info->FullName() : std::string(type.name());
    };
    throw InvalidCastException("Specified cast is not valid: the resource '" + path + "' is a " + name(typeid(asset)) +
                               ", not a " + name(wanted));
}

} // namespace engine
