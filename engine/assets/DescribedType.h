#pragma once
// What the engine adds to a catalogue entry so that it can read, write and create objects of the
// type from data: the type's field reader and writer, and how to make one (a plain record, an asset,
// a component on a scene object, or a scene object with this transform type).
//
// A type registers once, beside its definition, with the catalogue line plus this table:
//
//     ENGINE_REGISTER_TYPE(Health, "Game.Health", "Game", engine::ScriptBehaviour);
//
// which is PLATFORM_REGISTER_TYPE(...) with `.Extension(typeid(engine::DescribedType), ...)`; more
// attributes may follow it. The table is made by DescribedType::Of<T>() (DescribedTypeOf.h).

#include "base/runtime/TypeInfo.h"
#include "engine/assets/JsonNode.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Asset;
class AssetReferences;
class Component;
class FieldCopier;
class FieldReader;
class FieldWriter;
class SceneObject;

struct DescribedType {
    std::type_index type;
    // `object` points at a T.
    void (*read)(void* object, JsonNode json, FieldReader& reader) = nullptr;
    void (*write)(const void* object, JsonSlot json, FieldWriter& writer) = nullptr;
    // The fields of one T into another, as write then read would carry them (FieldCopier.h).
    void (*copy)(const void* from, void* to, FieldCopier& copier) = nullptr;
    // Reports (and, when asked, empties) the asset references in the object's fields (AssetReferences.h).
    void (*references)(void* object, AssetReferences& references) = nullptr;
    // Checks that need the assets the fields name to be read as well (T::CheckRead): a load runs them
    // once every asset it reached is read; they refuse data through the reader, as Fields does.
    void (*checkRead)(void* object, FieldReader& reader) = nullptr;
    // A new T owned by the caller (plain records; null otherwise), freed with deleteRecord.
    void* (*createRecord)() = nullptr;
    void (*deleteRecord)(void*) = nullptr;
    // Assets: a new T, not yet awake.
    Asset* (*createAsset)() = nullptr;
    // Components: a new T on the object (only constructed while a construction batch is open).
    Component* (*addComponent)(SceneObject& object) = nullptr;
    // Transform types: a new scene object whose transform is a T.
    SceneObject* (*createSceneObject)(std::string name) = nullptr;

    static const DescribedType* Find(std::type_index type);
    static const DescribedType* Find(const base::runtime::TypeInfo& info);
    // By full name, else short name; null when unknown or registered without the engine's table.
    static const DescribedType* FindByName(std::string_view name, const base::runtime::TypeInfo** info = nullptr);
};

// The name data uses for a type: its short name, or the full name when another type has the same
// short name.
std::string WrittenTypeName(const base::runtime::TypeInfo& info);

} // namespace engine
