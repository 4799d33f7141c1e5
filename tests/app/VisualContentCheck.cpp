/*
 * Reads the assets as raw JSON and not as loaded objects. One walk over the files flattens the
 * object tree of each template and scene into a list of paths and components, tests components
 * against their neighbours on the same object and follows preset targets across the file.
 * Materials met on the way are set aside with their shader names. They and the sweep's light
 * textures are checked at the end, and only if some file held a dynamic material.
 */
#include "tests/app/VisualContentCheck.h"

#include "visuals/animation/ColorBasicAnimator.h"
#include "visuals/animation/DynamicMaterialAnimator.h"
#include "visuals/animation/ShinyAnimator.h"
#include "visuals/animation/ShinyShared.h"
#include "visuals/animation/TransformAnimatorUltimate.h"
#include "visuals/animation/TransformAnimatorUltimateBehaviour.h"
#include "visuals/materials/DynamicMaterial.h"
#include "visuals/materials/DynamicMaterialBehaviour.h"
#include "visuals/materials/ShinyAnimatorBehaviour.h"

#include "engine/assets/DescribedType.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <typeindex>

namespace quarnis::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;
using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::ColorBasicAnimator;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyShared;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyType;

constexpr const char* kPresetPrefix = "PluginsExternal.LumetraTogglePresets.";

// The registered type a data name stands for (full or short name), or void's for an unknown one.
std::type_index TypeOf(const std::string& name) {
    // No rule below asks for void, so a component of an unknown type simply matches none of them.
    const engine::DescribedType* described = engine::DescribedType::FindByName(name);
    return described ? described->type : std::type_index(typeid(void));
}

struct Component {
    std::string type;
    std::type_index index;
    // Points into the parsed file, which must stay alive and unchanged while the objects are in
    // use.
    const Json* json;
};

struct Object {
    std::string path;
    std::vector<Component> components;

    // Compares exact types: a component of a derived type does not count.
    bool Has(std::type_index type) const {
        return std::any_of(components.begin(), components.end(), [&](const Component& c) { return c.index == type; });
    }
};

void Gather(const Json& node, const std::string& parent, std::vector<Object>& out) {
    // A node without a name or a component list is left out together with its children.
    if (!node.is_object() || !node.contains("components") || !node.contains("name")) return;
    Object object;
    // A root UIHub with a child Shop gives UIHub and UIHub/Shop, the form by which preset targets
    // are looked up.
    object.path = parent.empty() ? node["name"].get<std::string>() : parent + "/" + node["name"].get<std::string>();
    for (const Json& c : node["components"]) {
        const std::string type = c.is_object() && c.contains("$type") ? c["$type"].get<std::string>() : "";
        object.components.push_back({type, TypeOf(type), &c});
    }
    // Copied before the move below takes the string out of object, because the children still need
    // it as their parent path.
    const std::string path = object.path;
    out.push_back(std::move(object));
    if (node.contains("children"))
        for (const Json& child : node["children"]) Gather(child, path, out);
}

// The texture a field names resolves, when the field is set.
void CheckTexture(const Json& component, const char* field, const std::string& file, const std::string& at,
                  std::vector<ContentProblem>& problems) {
    if (!component.contains(field) || component[field].is_null()) return;
    const Json& value = component[field];
    if (!value.is_string() || !engine::Resources::HasFile(value.get<std::string>()))
        problems.push_back({file, at + "." + field, "names no texture: " + value.dump()});
}

// The field may hold the enum as a number or by name, so both forms are tested.
bool IsCustom(const Json& shinyType) {
    return (shinyType.is_number_integer() && shinyType.get<int>() == static_cast<int>(ShinyType::CUSTOM)) ||
           (shinyType.is_string() && shinyType.get<std::string>() == "CUSTOM");
}

// Every preset in a list of a component targets a dynamic material of the file.
void CheckPresets(const Json& node, const std::string& file, const std::string& at,
                  const std::map<std::string, const Object*>& byPath, std::vector<ContentProblem>& problems) {
    // Goes through the whole of a component at any depth. The place in at does not grow on the way
    // down, so a problem names the component and not the nested entry.
    if (node.is_array()) {
        for (const Json& item : node) CheckPresets(item, file, at, byPath, problems);
        return;
    }
    if (!node.is_object()) return;
    bool holdsPreset = false;
    for (const auto& [key, value] : node.items()) {
        if (!value.is_array()) continue;
        for (const Json& item : value)
            holdsPreset |= item.is_object() && item.contains("$type") && item["$type"].is_string() &&
                           item["$type"].get<std::string>().rfind(kPresetPrefix, 0) == 0;
    }
    if (holdsPreset) {
        const std::string target =
            node.contains("Target") && node["Target"].is_string() ? node["Target"].get<std::string>() : "";
        const std::size_t hash = target.find('#');
        // For "Panel/Icon#DynamicMaterial" the part before the hash finds the object and the part
        // after it must name the type. A target with no hash becomes end(), and that test has to
        // stay first: it keeps the later ones from using a missing position or object.
        const auto object = hash == std::string::npos ? byPath.end() : byPath.find(target.substr(0, hash));
        if (object == byPath.end() || TypeOf(target.substr(hash + 1)) != typeid(DynamicMaterial) ||
            !object->second->Has(typeid(DynamicMaterial)))
            problems.push_back(
                {file, at + ".Target",
                 "dynamic-material presets need a dynamic material to write to, not \"" + target + "\""});
    }
    // Runs whether or not this node held presets, since lists of them can sit inside one another;
    // plain values return at once.
    for (const auto& [key, value] : node.items()) CheckPresets(value, file, at, byPath, problems);
}

// The components that drive another on their object, and the one each needs.
struct Needs {
    std::type_index driver;
    std::type_index driven;
    const char* drivenName;
};

const std::vector<Needs>& Drives() {
    // The rules chain: a ShinyAnimatorBehaviour needs a ShinyAnimator, which in turn needs a
    // DynamicMaterial. Each row tests one link, on the same object only.
    static const std::vector<Needs> needs = {
        {typeid(ShinyAnimator), typeid(DynamicMaterial), "dynamic material"},
        {typeid(DynamicMaterialAnimator), typeid(DynamicMaterial), "dynamic material"},
        {typeid(DynamicMaterialBehaviour), typeid(DynamicMaterial), "dynamic material"},
        {typeid(ShinyAnimatorBehaviour), typeid(ShinyAnimator), "shiny animator"},
        {typeid(TransformAnimatorUltimateBehaviour), typeid(TransformAnimatorUltimate), "transform animator"},
    };
    return needs;
}

// Returns whether the file holds a dynamic material.
bool CheckFile(const std::string& file, const Json& data, std::vector<ContentProblem>& problems) {
    std::vector<Object> objects;
    if (data.contains("root")) Gather(data["root"], "", objects);
    if (data.contains("roots"))
        for (const Json& root : data["roots"]) Gather(root, "", objects);
    // Built once objects is complete, because growing that vector could move what the pointers
    // refer to. When two objects share a path, emplace keeps the first, and targets resolve to
    // that one.
    std::map<std::string, const Object*> byPath;
    for (const Object& object : objects) byPath.emplace(object.path, &object);
    bool dynamic = false;
    for (const Object& object : objects) {
        for (const Component& c : object.components) {
            const std::string at = object.path + "#" + c.type;
            for (const Needs& need : Drives())
                if (c.index == need.driver && !object.Has(need.driven))
                    problems.push_back({file, at, std::string("no ") + need.drivenName + " on its object to drive"});
            dynamic |= c.index == typeid(DynamicMaterial);
            if (c.index == typeid(DynamicMaterial) || c.index == typeid(ColorBasicAnimator)) {
                if (!object.Has(typeid(engine::Image)) && !object.Has(typeid(engine::RawImage)) &&
                    !object.Has(typeid(engine::SpriteRenderer)))
                    problems.push_back(
                        {file, at, "nothing on its object to draw: no image, raw image or sprite renderer"});
            }
            if (c.index == typeid(ShinyAnimator)) {
                CheckTexture(*c.json, "ShinyTexture", file, at, problems);
                CheckTexture(*c.json, "CustomTexture", file, at, problems);
                // CheckTexture lets an absent or null field pass, but CUSTOM needs one. A name
                // that resolves to nothing is already reported above, so it is not reported twice.
                if (c.json->contains("_ShinyType") && IsCustom((*c.json)["_ShinyType"]) &&
                    (!c.json->contains("CustomTexture") || (*c.json)["CustomTexture"].is_null()))
                    problems.push_back({file, at + ".CustomTexture", "a CUSTOM sweep needs its own light texture"});
            }
            CheckPresets(*c.json, file, at, byPath, problems);
        }
    }
    return dynamic;
}

} // namespace

std::vector<ContentProblem> VisualContentCheck::Check() {
    std::vector<ContentProblem> problems;
    const fs::path& root = engine::Resources::AssetsRoot();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    bool dynamic = false;
    std::vector<std::pair<std::string, std::string>> materials; // file, shader
    for (const fs::path& path : files) {
        // "UI/Shop.json" under the root becomes "UI/Shop", with forward slashes on any platform,
        // which the Materials/ test below relies on.
        const std::string file = fs::relative(path, root).replace_extension().generic_string();
        Json data;
        try {
            data = Json::parse(std::ifstream(path));
        } catch (const Json::exception& e) {
            problems.push_back({file, "", std::string("does not read: ") + e.what()});
            continue;
        }
        if (!data.is_object() || !data.contains("$type") || !data["$type"].is_string()) continue;
        const std::string type = data["$type"].get<std::string>();
        // With |= CheckFile is called for each template and scene; a short-circuiting || would
        // skip it after the first dynamic material.
        if (type == "Template" || type == "Scene") dynamic |= CheckFile(file, data, problems);
        // Whether shaders matter is known only after the last file, so materials wait here. One
        // without a shader string is kept with an empty name, which the later loop reports.
        if (type == "Material" && file.rfind("Materials/", 0) == 0)
            materials.emplace_back(file, data.contains("shader") && data["shader"].is_string()
                                             ? data["shader"].get<std::string>()
                                             : std::string());
    }
    // Without a dynamic material in any file, neither shaders nor light textures are required.
    if (!dynamic) return problems;
    for (const auto& [file, shader] : materials)
        if (shader.empty() || !engine::Resources::HasFile("Shaders/" + shader))
            problems.push_back({file, "shader", "names no shader file: \"" + shader + "\""});
    for (const char* light : {"ShinyClassic", "ShinyLeft", "ShinyTop", "ShinyCenter"})
        if (!engine::Resources::HasFile(std::string(ShinyShared::kFolder) + light))
            problems.push_back({std::string(ShinyShared::kFolder) + light, "", "the sweep's light texture is missing"});
    return problems;
}

} // namespace quarnis::test
