#pragma once
// The JSON form of object trees, shared by template and scene files:
//
//   {"$type": "Template", "root": OBJECT}        {"$type": "Scene", "roots": [OBJECT, ...]}
//
//   OBJECT = {"name": "Enemy",                 required
//             "active": true, "layer": 0, "tag": "Untagged",
//             "transform": {"$type": "RectTransform",        optional; a plain Transform without it
//                           "localPosition": {"x":0,"y":0,"z":0}, "localRotation": {"x":0,"y":0,"z":0,"w":1},
//                           "localScale": {"x":1,"y":1,"z":1}, ...},
//             "components": [{"$type": "Health", FIELD: VALUE, ...}, ...],
//             "children": [OBJECT, ...]}
//
// Field values are as FieldReader.h reads them. A reference to an object or component of the same
// file is a ReferencePath from a root ("Enemy/Gun#Weapon"); a reference to an asset is its path.
// A reference to an object or component of another template's prototype (Template.h) names the
// template's asset path and, optionally, a ReferencePath from its root (without it: the root, or its
// first component of the field's type); data assets may hold these too:
//
//   {"$template": "Projectiles/Arrow"}      {"$template": "Units/Archer", "$path": "Archer/Bow#RangedWeapon"}

#include "engine/assets/JsonNode.h"
#include "engine/assets/JsonValue.h"
#include "engine/templates/ObjectTree.h"

#include <memory>
#include <string>

namespace engine {

class TemplateFile {
public:
    static constexpr const char* kTemplateType = "Template";
    static constexpr const char* kSceneType = "Scene";

    // A Template, or with `scene` a SceneContent; throws AssetFormatError for bad structure or unknown
    // types (field values are checked when an instance is built).
    static std::unique_ptr<ObjectTree> Decode(JsonNode json, const std::string& file, bool scene);
    static ObjectTreeData DecodeTrees(JsonNode roots, const std::string& file);
    // The JSON of one object tree (the inverse of decoding an OBJECT).
    static JsonValue Encode(const TemplateNode& node);
};

} // namespace engine
