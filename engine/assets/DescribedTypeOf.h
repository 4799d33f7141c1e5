/*
 * Builds, for a registered type, the table of functions through which data code handles its
 * objects without knowing the type. Each entry is a captureless lambda that casts an untyped
 * pointer back to T and passes it to the reader, writer, copier or reference walker. What T
 * derives from decides which creation function is filled in, and the macro attaches the finished
 * table to the type's catalogue entry.
 */
#pragma once
// DescribedType::Of<T>(): the engine's table for a registered type, and the registration macro.

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldCopier.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <type_traits>

namespace engine {

template <class T>
const DescribedType* DescribedTypeOf() {
    // Built on the first call for each T and kept until the program ends, so the catalogue can
    // hold its address.
    static const DescribedType table = [] {
        DescribedType t{typeid(T)};
        // A cast from void* adjusts nothing: o must be the address of the T itself, not of a base
        // subobject that lies elsewhere in it.
        t.read = [](void* o, JsonNode j, FieldReader& r) { r.ReadRecord(*static_cast<T*>(o), j); };
        t.write = [](const void* o, JsonSlot j, FieldWriter& w) { w.WriteRecord(*static_cast<const T*>(o), j); };
        t.copy = [](const void* from, void* to, FieldCopier& c) {
            c.CopyRecord(*static_cast<const T*>(from), *static_cast<T*>(to));
        };
        t.references = [](void* o, AssetReferences& r) {
            AssetReferenceWalker walker(r);
            fields::Walk(*static_cast<T*>(o), walker);
        };
        // Stays null for a type without a CheckRead member, so callers must test it before
        // calling.
        if constexpr (requires(T & object, FieldReader & reader) { object.CheckRead(reader); }) {
            t.checkRead = [](void* o, FieldReader& r) { static_cast<T*>(o)->CheckRead(r); };
        }
        // Tested before Component, so a transform type gets createSceneObject and never
        // addComponent.
        if constexpr (std::derived_from<T, Transform>) {
            t.createSceneObject = [](std::string name) { return SceneObject::CreateWith<T>(std::move(name)); };
        } else if constexpr (std::derived_from<T, Component>) {
            // The check is nested rather than part of the outer condition, so an abstract
            // component ends here with no creator instead of falling through to the record branch.
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                t.addComponent = [](SceneObject& o) -> Component* { return o.AddComponent<T>(); };
        } else if constexpr (std::derived_from<T, Asset>) {
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                t.createAsset = []() -> Asset* { return new T(); };
        } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            // Set together with deleteRecord, which must free the object because only it knows the
            // type behind the void*.
            t.createRecord = []() -> void* { return new T(); };
            t.deleteRecord = [](void* p) { delete static_cast<T*>(p); };
        }
        return t;
    }();
    return &table;
}

} // namespace engine

// ENGINE_REGISTER_TYPE(Type, "Full.Name", "Module", Bases...) [.Attribute(key, value)...];
#define ENGINE_REGISTER_TYPE(Type, FullName, ModuleName, ...)                                                          \
    PLATFORM_REGISTER_TYPE(Type, FullName, ModuleName __VA_OPT__(, ) __VA_ARGS__)                                      \
        .Extension(typeid(::engine::DescribedType), ::engine::DescribedTypeOf<Type>())
