/*
 * Turns JSON members into C++ field values for the visitor calls that a record's description
 * makes. A Scope makes one JSON object current, Member looks names up in it and notes them as
 * known, and CheckUnknownMembers then compares the object's keys with those notes, so it has to
 * run after the fields have been walked. Failures go through Fail, which throws with the field
 * path as it stands at that moment. Reference and asset readers also accept the "$id" form that
 * live snapshots write, and there a vanished target reads as null, while a path that leads nowhere
 * is an error.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

namespace {

// {"$template": "<asset path>", "$path": "<reference path from its root>"}: an object of another
// template's prototype; `path` takes the reference's component part.
SceneObject* TemplateObject(FieldReader& reader, const Json& json, ReferencePath& path) {
    const Json& asset = json.at("$template");
    if (!asset.is_string()) reader.Fail("\"$template\" must be a template's asset path");
    // A misspelt "$path" would otherwise be ignored and the reference would quietly point at
    // another object, so unknown keys fail here, even those starting with '$'.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "$template" && it.key() != "$path")
            reader.Fail("no such member of a template reference: " + it.key());
    }
    const std::string& assetPath = asset.get_ref<const std::string&>();
    // The cast gives null both for a missing asset and for an asset of another type, so the two
    // cases share one error.
    std::shared_ptr<Template> source = std::dynamic_pointer_cast<Template>(Resources::Load(assetPath));
    if (!source) reader.Fail("no template at '" + assetPath + "'");
    if (auto inner = json.find("$path"); inner != json.end()) {
        if (!inner->is_string()) reader.Fail("\"$path\" must be a reference path");
        try {
            path = ReferencePath::Parse(inner->get_ref<const std::string&>());
        } catch (const std::invalid_argument& e) {
            reader.Fail(e.what());
        }
    }
    // Without "$path" the lookup gets the path just as the caller passed it in.
    SceneObject* object = source->FindInPrototype(path);
    if (!object) reader.Fail("template '" + assetPath + "' has no object '" + path.ObjectText() + "'");
    return object;
}

} // namespace

FieldReader::FieldReader(std::string file, ObjectResolver* objects) : _file(std::move(file)), _objects(objects) {}

// The check comes before the reader is changed: if it throws, the destructor of this unfinished
// Scope does not run, and nothing needs restoring. Names of the nested object are appended behind
// the outer one's. With 3 names noted outside, _namesFrom becomes 3 and the outer names are out of
// the nested check's sight.
FieldReader::Scope::Scope(FieldReader& r, JsonNode json)
    : reader(r), savedObject(r._object), savedNamesFrom(r._namesFrom) {
    reader.ExpectObject(json);
    reader._object = json;
    reader._namesFrom = reader._names.size();
}

// Order matters: the names are cut back to this object's start before the outer start is restored.
// If the outer object began at 0 and this one at 3 with 2 names of its own, the list shrinks from
// 5 to 3 and _namesFrom returns to 0. Resizing after the restore would drop the outer names too,
// and its fields would then be reported as unknown.
FieldReader::Scope::~Scope() {
    reader._object = savedObject;
    reader._names.resize(reader._namesFrom);
    reader._namesFrom = savedNamesFrom;
}

// The field path is turned into text here, before the throw unwinds the FieldScopes that hold its
// parts.
void FieldReader::Fail(const std::string& problem) const {
    throw AssetFormatError(_file, _objectPath, FieldText(), problem);
}

void FieldReader::FailOutOfRange(JsonNode node) const {
    const Json& json = TreeOf(node);
    // A number beyond the double range is read as an infinity, which has no text of its own.
    const bool beyondDouble = json.is_number_float() && !std::isfinite(json.get<double>());
    Fail((beyondDouble ? std::string("a number beyond the range of a double") : json.dump()) + " is out of range");
}

void FieldReader::FailAssetType(const Asset& asset) const {
    // An asset made at run time has no path; its name is what there is to show.
    Fail("asset '" + (asset.Path().empty() ? asset.Name() : asset.Path()) + "' is not of the field's type");
}

// An index attaches directly, and a name gets a dot unless it comes first: the parts "items", 2,
// "cost" give "items[2].cost". The text is empty when no field is open.
std::string FieldReader::FieldText() const {
    std::string text;
    for (const PathPart& part : _fieldPath) {
        if (part.isIndex) {
            text += '[';
            text += std::to_string(part.index);
            text += ']';
            continue;
        }
        if (!text.empty()) text += '.';
        // An empty `owned` means that the part was given as a view.
        text += part.owned.empty() ? part.name : std::string_view(part.owned);
    }
    return text;
}

// The result is worded to follow "found " in an error message. Signed and unsigned storage are one
// kind to the user, though ReadInteger treats them apart.
std::string FieldReader::KindOf(JsonNode node) {
    const Json& json = TreeOf(node);
    switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unreadable value";
    }
}

// The current name wins over former ones, which are tried in their listed order. Names are noted
// even when the member is absent or another name matched, so a leftover former name beside the
// current one is accepted and its value ignored. Returning false leaves `value` untouched, and the
// caller then keeps the field's old value. The names are stored as views and must outlive the
// enclosing Scope.
bool FieldReader::Member(std::string_view name, const base::runtime::Former& former, JsonNode& value) {
    _names.push_back(name);
    for (std::string_view old : former) _names.push_back(old);
    const Json& object = TreeOf(_object);
    auto it = object.find(name);
    for (auto old = former.begin(); it == object.end() && old != former.end(); ++old) it = object.find(*old);
    if (it == object.end()) return false;
    value = *it;
    return true;
}

void FieldReader::CheckUnknownMembers(JsonNode node) {
    const Json& json = TreeOf(node);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        // This is also what lets "$type" stand among an owned record's fields.
        if (!key.empty() && key.front() == '$') continue; // reserved for the format
        // Names before this point belong to the enclosing objects; a key that matches one of those
        // is still unknown here.
        const auto from = _names.begin() + static_cast<std::ptrdiff_t>(_namesFrom);
        if (std::find(from, _names.end(), std::string_view(key)) == _names.end()) {
            // Opened so that the error's path ends in the offending key itself.
            FieldScope f(*this, std::string_view(key));
            Fail("no such field");
        }
    }
}

bool FieldReader::ReadBool(JsonNode node) {
    const Json& json = TreeOf(node);
    if (!json.is_boolean()) Fail("expected a bool, found " + KindOf(json));
    return json.get<bool>();
}

// Takes whole numbers however they are written: 3.0 reads as 3, while 2.5 fails. The two bounds
// differ in type so that one function covers signed and unsigned fields of up to 64 bits.
std::int64_t FieldReader::ReadInteger(JsonNode node, std::int64_t min, std::uint64_t max) {
    const Json& json = TreeOf(node);
    std::int64_t v = 0;
    if (json.is_number_float()) {
        // Written as a negation so that a NaN, for which both comparisons are false, fails as
        // well.
        double d = json.get<double>();
        // Outside [-2^63, 2^63) the conversion to an integer is undefined.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) FailOutOfRange(json);
        if (d != static_cast<double>(static_cast<std::int64_t>(d))) Fail("expected an integer, found a number");
        // Tested before the general integer case, because values above the signed maximum fit only
        // the unsigned type. For a 64-bit unsigned field such a value may turn negative in the
        // return type, and the caller's cast back to the unsigned type restores it. For an 8-bit
        // unsigned field, 300 exceeds the `max` of 255 and fails.
        v = static_cast<std::int64_t>(d);
    } else if (json.is_number_unsigned()) {
        std::uint64_t u = json.get<std::uint64_t>();
        if (u > max) Fail(std::to_string(u) + " is out of range");
        return static_cast<std::int64_t>(u);
    } else {
        if (!json.is_number_integer()) Fail("expected an integer, found " + KindOf(json));
        v = json.get<std::int64_t>();
    }
    // The `v > 0` test keeps negative values out of the unsigned comparison, where -5 would become
    // a huge number and fail even for a signed field.
    if (v < min || (v > 0 && static_cast<std::uint64_t>(v) > max)) Fail(std::to_string(v) + " is out of range");
    return v;
}

double FieldReader::ReadNumber(JsonNode node, double limit) {
    const Json& json = TreeOf(node);
    if (!json.is_number()) Fail("expected a number, found " + KindOf(json));
    const double value = json.get<double>();
    // The negated comparison rejects NaN along with values that are too large.
    if (!(std::fabs(value) <= limit)) FailOutOfRange(node);
    return value;
}

const std::string& FieldReader::ReadString(JsonNode node) {
    const Json& json = TreeOf(node);
    if (!json.is_string()) Fail("expected a string, found " + KindOf(json));
    return json.get_ref<const std::string&>();
}

// Null tells ReadEnum to read the node with ReadInteger instead. Otherwise the pointer leads into
// the JSON tree and is good only as long as that tree is.
const std::string* FieldReader::EnumText(JsonNode node) {
    const Json& json = TreeOf(node);
    if (json.is_number()) return nullptr;
    if (!json.is_string()) Fail("expected an enum name or number, found " + KindOf(json));
    return &json.get_ref<const std::string&>();
}

std::size_t FieldReader::ListSize(JsonNode node, const char* kind) {
    const Json& json = TreeOf(node);
    if (!json.is_array()) Fail(std::string("expected ") + kind + ", found " + KindOf(json));
    return json.size();
}

// Does no range check of its own; ReadValue keeps the index below the count it got from ListSize,
// which has also made sure that the node is a list.
JsonNode FieldReader::Element(JsonNode list, std::size_t index) { return TreeOf(list)[index]; }

bool FieldReader::IsNull(JsonNode json) { return TreeOf(json).is_null(); }

void FieldReader::ExpectObject(JsonNode json) {
    if (!TreeOf(json).is_object()) Fail("expected an object, found " + KindOf(json));
}

Object* FieldReader::FindById(JsonNode node) {
    const Json& json = TreeOf(node);
    const Json& id = json.at("$id");
    // Bounding both numbers keeps the 32-bit reads below from cutting them short: 4294967296 would
    // otherwise become 0 and name a different object.
    auto word = [](const Json& j) { return j.is_number_unsigned() && j.get<std::uint64_t>() <= UINT32_MAX; };
    if (!id.is_array() || id.size() != 2 || !word(id[0]) || !word(id[1]))
        Fail("\"$id\" must be a pair of object-table numbers");
    return Object::Find(ObjectId{id[0].get<std::uint32_t>(), id[1].get<std::uint32_t>()});
}

// Null means either a null in the data or an "$id" that no longer leads to an asset. The type is
// not checked here; ReadValue casts the result and reports a mismatch.
std::shared_ptr<Asset> FieldReader::LoadAsset(JsonNode node) {
    const Json& json = TreeOf(node);
    if (json.is_null()) return nullptr;
    if (json.is_object() && json.contains("$id")) {
        // An asset made at run time, written by a live snapshot.
        auto* asset = dynamic_cast<Asset*>(FindById(json));
        return asset ? asset->shared_from_this() : nullptr;
    }
    if (!json.is_string()) Fail("expected an asset path, found " + KindOf(json));
    const std::string& path = json.get_ref<const std::string&>();
    std::shared_ptr<Asset> asset;
    try {
        asset = Resources::Load(path);
    } catch (const std::invalid_argument& e) {
        Fail(e.what()); // a path that leaves the assets root
    }
    if (!asset) Fail("no asset at '" + path + "'");
    return asset;
}

// `path` is filled for the text and "$template" forms, so that callers can see whether a component
// was named. The "$id" and "$template" forms are handled before the resolver is required, as they
// do without it.
SceneObject* FieldReader::ResolveObject(JsonNode node, ReferencePath& path) {
    const Json& json = TreeOf(node);
    if (json.is_null()) return nullptr;
    if (json.is_object() && json.contains("$id")) {
        // A live object outside the copied tree, written by a snapshot (never in files).
        return dynamic_cast<SceneObject*>(FindById(json));
    }
    if (json.is_object() && json.contains("$template")) return TemplateObject(*this, json, path);
    if (!json.is_string()) Fail("expected a reference path, found " + KindOf(json));
    if (!_objects) Fail("scene references are only allowed in templates and scenes");
    try {
        path = ReferencePath::Parse(json.get_ref<const std::string&>());
        return _objects->Resolve(path);
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
}

// `cast` and `first` carry the field's component type into this untemplated body. ReadValue
// static_casts the result to that type, so a found component must have passed through one of them
// before it is returned.
Component* FieldReader::ResolveComponent(JsonNode node, const std::type_info& wanted, Component* (*cast)(Component*),
                                         Component* (*first)(SceneObject&)) {
    const Json& json = TreeOf(node);
    // Has to come before ResolveObject, which casts an "$id" target to SceneObject and would turn
    // a component into null.
    if (json.is_object() && json.contains("$id")) {
        auto* component = dynamic_cast<Component*>(FindById(json));
        return component ? cast(component) : nullptr;
    }
    ReferencePath path;
    SceneObject* object = ResolveObject(json, path);
    if (!object) return nullptr;
    Component* found = nullptr;
    // A path that names no component means the first one of the field's type on that object;
    // having none is an error, not null.
    if (path.componentType.empty()) {
        found = first(*object);
        if (!found) Fail("object '" + path.ObjectText() + "' has no component of type " + wanted.name());
        return found;
    }
    try {
        found = references::FindComponent(*object, path.componentType, path.componentIndex);
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
    Component* typed = cast(found);
    if (!typed) Fail("component '" + path.componentType + "' is not of the field's type");
    return typed;
}

// With no field type to go by, the path alone decides: without a component part the scene object
// itself is the result. An "$id" that leads to some other kind of object, such as an asset, gives
// null.
Object* FieldReader::ResolveAnyObject(JsonNode node) {
    const Json& json = TreeOf(node);
    if (json.is_object() && json.contains("$id")) {
        Object* found = FindById(json);
        return dynamic_cast<SceneObject*>(found) || dynamic_cast<Component*>(found) ? found : nullptr;
    }
    ReferencePath path;
    SceneObject* object = ResolveObject(json, path);
    if (!object || path.componentType.empty()) return object;
    try {
        return references::FindComponent(*object, path.componentType, path.componentIndex);
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
}

// Null means that no "$type" was given and the caller makes the declared type. The base check must
// pass before the type is returned, because ReadValue creates the object untyped and then casts it
// to the declared base.
const DescribedType* FieldReader::PolymorphicType(JsonNode node, std::type_index base) {
    const Json& json = TreeOf(node);
    auto it = json.find("$type");
    if (it == json.end()) return nullptr;
    if (!it->is_string()) Fail("\"$type\" must be a type name");
    const std::string& name = it->get_ref<const std::string&>();
    const TypeInfo* info = nullptr;
    const DescribedType* type = DescribedType::FindByName(name, &info);
    if (!info) Fail("unknown type '" + name + "'");
    if (!TypeCatalogue::IsAssignableFrom(base, info->Type())) Fail("type '" + name + "' is not of the field's type");
    if (!type || !type->createRecord) Fail("type '" + name + "' cannot be made from data");
    return type;
}

} // namespace engine
