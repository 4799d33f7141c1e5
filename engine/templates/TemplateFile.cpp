/*
 * Turns the JSON of template and scene files into trees of nodes, and a node back into JSON.
 * Decoding checks the file's own members, then descends recursively from each root, giving every
 * object its reference path and looking up the types of its transform and components. Component
 * and transform fields are carried along as raw JSON, so mistakes in their values don't show here.
 * The first problem found ends decoding with an AssetFormatError that names the file, object and
 * field.
 */
#include "engine/templates/TemplateFile.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/Json.h"
#include "engine/assets/ReferencePath.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneContent.h"
#include "engine/templates/Template.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace engine {
namespace {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

// The members an object may have; any other key is refused, so a misspelt "childern" is an error
// instead of children silently lost. A member added to the format must be listed here as well as
// read in Node.
constexpr std::array<std::string_view, 7> kObjectKeys{"name",      "active",     "layer",   "tag",
                                                      "transform", "components", "children"};

// Carries the file name for errors through the recursive descent. It keeps only a reference to
// that name, so the string must outlive the decoder.
class Decoder {
public:
    explicit Decoder(const std::string& file) : _file(file) {}

    [[noreturn]] void Fail(const std::string& object, const std::string& field, const std::string& problem) const {
        throw AssetFormatError(_file, object, field, problem);
    }

    // `siblings` counts the names met so far among the node's siblings.
    TemplateNode Node(const Json& json, const std::string& parentPath, std::map<std::string, std::size_t>& siblings,
                      const std::string& where) {
        // Until the name is read the object has no path of its own, so these first two errors give
        // the parent's path and the position in the parent's list, such as "children[2].name".
        if (!json.is_object()) Fail(parentPath, where, "an object must be a JSON object");
        TemplateNode node;
        auto name = json.find("name");
        if (name == json.end() || !name->is_string()) Fail(parentPath, where + ".name", "an object needs a name");
        node.name = name->get<std::string>();
        // A name not met before starts at 0 in the map, and the count goes up after use. The
        // second "Body" under "Root" therefore gets index 1 and the path "Root/Body[1]", which
        // keeps the paths of equally named siblings apart.
        std::string segment = ReferencePath::SegmentText(node.name, siblings[node.name]++);
        node.path = parentPath.empty() ? segment : parentPath + "/" + segment;
        const std::string& path = node.path;

        for (auto it = json.begin(); it != json.end(); ++it) {
            if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
                Fail(path, it.key(), "no such member of an object");
        }
        if (auto it = json.find("active"); it != json.end()) {
            if (!it->is_boolean()) Fail(path, "active", "expected a bool");
            node.active = it->get<bool>();
        }
        if (auto it = json.find("layer"); it != json.end()) {
            // The range is checked on the 64-bit value before it is narrowed to int: 4294967296 is
            // refused here, where narrowing first could turn it into layer 0. A number written as
            // 3.0 is not an integer to the JSON library and fails too.
            if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31)
                Fail(path, "layer", "expected a layer number from 0 to 31");
            node.layer = it->get<int>();
        }
        if (auto it = json.find("tag"); it != json.end()) {
            if (!it->is_string()) Fail(path, "tag", "expected a string");
            node.tag = it->get<std::string>();
        }
        if (auto it = json.find("transform"); it != json.end()) {
            if (!it->is_object()) Fail(path, "transform", "expected an object");
            // The whole object is kept, "$type" included. Without a "$type" the node's
            // transformType stays null, which stands for a plain Transform.
            TreeOf(node.transform) = *it;
            if (auto type = it->find("$type"); type != it->end()) {
                node.transformType = TypeOf(*type, path, "transform.$type", typeid(Transform));
                // Being a Transform is not enough: building makes the scene object through this
                // function of its transform type, so a type without one is refused before any
                // build.
                if (!node.transformType->createSceneObject) Fail(path, "transform.$type", "not a transform type");
            }
        }
        if (auto it = json.find("components"); it != json.end()) {
            if (!it->is_array()) Fail(path, "components", "expected a list");
            for (std::size_t i = 0; i < it->size(); ++i) {
                const Json& c = (*it)[i];
                std::string field = "components[" + std::to_string(i) + "]";
                // The presence of "$type" is settled first because the subscript below, on a const
                // JSON object, requires the key to exist.
                if (!c.is_object() || !c.contains("$type")) Fail(path, field, "a component needs a \"$type\"");
                TemplateComponent component;
                component.type = TypeOf(c["$type"], path, field + ".$type", typeid(Component));
                if (!component.type->addComponent) Fail(path, field + ".$type", "this component cannot be added");
                TreeOf(component.fields) = c;
                node.components.push_back(std::move(component));
            }
        }
        if (auto it = json.find("children"); it != json.end()) {
            if (!it->is_array()) Fail(path, "children", "expected a list");
            // A fresh count for each parent: indexes run among the children of one object, so a
            // "Body" under another parent starts at 0 again.
            std::map<std::string, std::size_t> names;
            for (std::size_t i = 0; i < it->size(); ++i)
                node.children.push_back(Node((*it)[i], path, names, "children[" + std::to_string(i) + "]"));
        }
        return node;
    }

private:
    // Finds a type by its written name and requires it to derive from `base`. The lookup reports
    // two things, the catalogue's entry and the data description, so a name nobody knows, a type
    // of the wrong kind and a type merely not registered for data each get their own message, in
    // that order.
    const DescribedType* TypeOf(const Json& name, const std::string& path, const std::string& field,
                                const std::type_info& base) const {
        if (!name.is_string()) Fail(path, field, "expected a type name");
        const TypeInfo* info = nullptr;
        const DescribedType* type = DescribedType::FindByName(name.get<std::string>(), &info);
        if (!info) Fail(path, field, "unknown type '" + name.get<std::string>() + "'");
        if (!TypeCatalogue::IsAssignableFrom(base, info->Type()))
            Fail(path, field,
                 "'" + info->FullName() + "' is not a " + (&base == &typeid(Transform) ? "transform" : "component"));
        if (!type) Fail(path, field, "'" + info->FullName() + "' is not registered for data");
        return type;
    }

    const std::string& _file;
};

Json EncodeNode(const TemplateNode& node) {
    Json json = Json::object();
    json["name"] = node.name;
    json["active"] = node.active;
    json["layer"] = node.layer;
    json["tag"] = node.tag;
    json["transform"] = TreeOf(node.transform);
    Json components = Json::array();
    // The type is not written separately: fields decoded by Node still hold their "$type", and go
    // out as they came in.
    for (const TemplateComponent& c : node.components) components.push_back(TreeOf(c.fields));
    json["components"] = std::move(components);
    Json children = Json::array();
    for (const TemplateNode& child : node.children) children.push_back(EncodeNode(child));
    json["children"] = std::move(children);
    return json;
}

} // namespace

// Expects a list, which Decode ensures for both kinds of file before calling.
ObjectTreeData TemplateFile::DecodeTrees(JsonNode rootList, const std::string& file) {
    const Json& roots = TreeOf(rootList);
    ObjectTreeData data;
    data.file = file;
    Decoder decoder(file);
    // Shared by all roots, so two roots of the same name still get different paths. The empty
    // parent path makes a root's path just its own segment, with no leading slash.
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < roots.size(); ++i)
        data.roots.push_back(decoder.Node(roots[i], "", names, "roots[" + std::to_string(i) + "]"));
    return data;
}

std::unique_ptr<ObjectTree> TemplateFile::Decode(JsonNode node, const std::string& file, bool scene) {
    const Json& json = TreeOf(node);
    // The caller's flag alone chooses the form; "$type" is accepted as a member but its value is
    // not compared with it.
    if (scene) {
        auto roots = json.find("roots");
        if (roots == json.end() || !roots->is_array())
            throw AssetFormatError(file, "", "roots", "a scene needs a list of roots");
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "$type" && it.key() != "roots")
                throw AssetFormatError(file, "", it.key(), "no such member of a scene");
        }
        return std::make_unique<SceneContent>(DecodeTrees(*roots, file));
    }
    auto root = json.find("root");
    if (root == json.end()) throw AssetFormatError(file, "", "root", "a template needs a root object");
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "$type" && it.key() != "root")
            throw AssetFormatError(file, "", it.key(), "no such member of a template");
    }
    // The single root is wrapped in a list of one, so a template goes through the same decoding as
    // a scene and its data holds exactly one root.
    return std::make_unique<Template>(DecodeTrees(Json::array({*root}), file));
}

JsonValue TemplateFile::Encode(const TemplateNode& node) {
    JsonValue encoded;
    TreeOf(encoded) = EncodeNode(node);
    return encoded;
}

} // namespace engine
