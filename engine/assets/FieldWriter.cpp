/*
 * Builds the JSON tree that FieldReader reads back, writing each value through a slot that stands
 * for one node. References become a path where one is available and an "$id" pair otherwise, and
 * dead targets become null. Owned values of a subclass get a "$type", which Concrete decides on
 * and WriteTyped adds.
 */
#include "engine/assets/FieldWriter.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Index 12 with generation 3 gives {"$id": [12, 3]}, the pair that FieldReader::FindById looks up.
Json IdOf(const Object& object) {
    Json id = Json::object();
    id["$id"] = Json::array({object.Id().index, object.Id().generation});
    return id;
}

} // namespace

void FieldWriter::WriteNull(JsonSlot out) { TreeOf(out) = nullptr; }
void FieldWriter::WriteBool(bool value, JsonSlot out) { TreeOf(out) = value; }
void FieldWriter::WriteInteger(std::int64_t value, JsonSlot out) { TreeOf(out) = value; }
void FieldWriter::WriteUnsigned(std::uint64_t value, JsonSlot out) { TreeOf(out) = value; }
void FieldWriter::WriteNumber(double value, JsonSlot out) { TreeOf(out) = value; }
void FieldWriter::WriteString(std::string_view value, JsonSlot out) { TreeOf(out) = std::string(value); }

JsonSlot FieldWriter::BeginObject(JsonSlot out) {
    TreeOf(out) = Json::object();
    return out;
}

void FieldWriter::BeginList(JsonSlot out) { TreeOf(out) = Json::array(); }
// Fill the new slot before adding another element: growing the array can move its nodes.
JsonSlot FieldWriter::AddElement(JsonSlot list) { return TreeOf(list).emplace_back(); }
JsonSlot FieldWriter::Member(std::string_view name) { return TreeOf(_object)[std::string(name)]; }

// The fields are written to a tree of their own and merged in, since BeginObject on the same slot
// would wipe a "$type" put there first. The type must be in the catalogue, as the lookup is
// dereferenced unchecked.
void FieldWriter::WriteTyped(const DescribedType& type, const void* object, JsonSlot out) {
    Json fields;
    WriteDescribed(type, object, fields);
    Json typed = Json::object();
    typed["$type"] = WrittenTypeName(*base::runtime::TypeCatalogue::Find(type.type));
    typed.update(fields);
    TreeOf(out) = std::move(typed);
}

void FieldWriter::ObjectText(const SceneObject* object, const Component* component, bool firstOfType, JsonSlot out) {
    std::string path;
    if (!_namer || !_namer->TryName(*object, path)) {
        TreeOf(out) = component ? IdOf(*component) : IdOf(*object);
        return;
    }
    // The suffix can be left out for the first component of its type, because the reader picks
    // that one when a path names none.
    if (component && !firstOfType) path += references::ComponentSuffix(*component);
    TreeOf(out) = std::move(path);
}

void FieldWriter::AnyObjectText(const Object* object, JsonSlot out) {
    if (!IsAlive(object)) return WriteNull(out);
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(object)) {
        return ObjectText(sceneObject, nullptr, true, out);
    }
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        // Passes false even for a first component: without the suffix, an untyped reference would
        // read back as the scene object.
        return ObjectText(component->GetSceneObject(), component, false, out);
    }
    WriteNull(out);
}

void FieldWriter::AssetText(const Asset* asset, JsonSlot out) {
    if (!IsAlive(asset)) {
        TreeOf(out) = nullptr;
    } else if (!asset->Path().empty()) {
        TreeOf(out) = asset->Path();
    } else {
        TreeOf(out) = IdOf(*asset);
    }
}

// Null means that the value is exactly of the declared type and needs no "$type". An unregistered
// subclass throws, as the reader could not make it again.
const DescribedType* FieldWriter::Concrete(std::type_index runtime, std::type_index declared) {
    if (runtime == declared) return nullptr;
    const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(runtime);
    const DescribedType* type = info ? DescribedType::Find(*info) : nullptr;
    if (!type) throw std::invalid_argument(std::string("type '") + runtime.name() + "' is not registered for data");
    return type;
}

} // namespace engine
