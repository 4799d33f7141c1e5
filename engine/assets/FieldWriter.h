#pragma once
// Writes a described type's fields to JSON, in the forms FieldReader reads (see FieldReader.h).
// Records get OnBeforeSerialize first. A scene reference inside the written tree is written as its
// path (the namer gives it); one outside it, and an asset without a path, as {"$id": [slot, generation]},
// which only a live copy in the same process can read.

#include "base/runtime/EnumReflection.h"
#include "base/runtime/Members.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldKinds.h"
#include "engine/assets/JsonNode.h"
#include "engine/assets/ObjectReferences.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

class FieldWriter {
public:
    explicit FieldWriter(const ObjectNamer* namer = nullptr) : _namer(namer) {}

    // Makes `out` an object holding the record's fields.
    template <class T>
    void WriteRecord(const T& record, JsonSlot out) {
        T& r = const_cast<T&>(record); // the visitor hook takes T&; writing only reads the fields
        base::runtime::CallBeforeSerialize(r);
        const JsonSlot saved = _object;
        _object = BeginObject(out);
        fields::Walk(r, *this);
        _object = saved;
    }
    void WriteDescribed(const DescribedType& type, const void* object, JsonSlot out) { type.write(object, out, *this); }
    // The object's fields after a "$type" naming its type (`object` points at that type).
    void WriteTyped(const DescribedType& type, const void* object, JsonSlot out);

    // Sets `out` to the value.
    template <class T>
    void WriteValue(const T& value, JsonSlot out);

    template <class T>
    void operator()(std::string_view name, T& field, const base::runtime::Former& = {}) {
        WriteValue(field, Member(name));
    }
    template <class G, class S>
    void Property(std::string_view name, G&& get, S&&) {
        WriteValue(get(), Member(name));
    }

private:
    // The writers of plain values; each sets `out`.
    static void WriteNull(JsonSlot out);
    static void WriteBool(bool value, JsonSlot out);
    static void WriteInteger(std::int64_t value, JsonSlot out);
    static void WriteUnsigned(std::uint64_t value, JsonSlot out);
    static void WriteNumber(double value, JsonSlot out);
    static void WriteString(std::string_view value, JsonSlot out);
    // Sets `out` to an empty object or list; BeginObject returns it.
    static JsonSlot BeginObject(JsonSlot out);
    static void BeginList(JsonSlot out);
    // A new null element at the end of the list, valid until the next one is added.
    static JsonSlot AddElement(JsonSlot list);
    // The member of the record being written, null when new.
    JsonSlot Member(std::string_view name);

    void ObjectText(const SceneObject* object, const Component* component, bool firstOfType, JsonSlot out);
    static void AssetText(const Asset* asset, JsonSlot out);
    // A scene object's path, or a component's path with its "#Type" always (without it the path names
    // the object); null for anything else or a destroyed object.
    void AnyObjectText(const Object* object, JsonSlot out);
    // The table of an owned record's run-time type when it differs from the declared one; null when equal.
    static const DescribedType* Concrete(std::type_index runtime, std::type_index declared);

    const ObjectNamer* _namer;
    JsonSlot _object;
};

template <class T>
void FieldWriter::WriteValue(const T& value, JsonSlot out) {
    using namespace fields;
    if constexpr (std::is_same_v<T, bool>) {
        WriteBool(value, out);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        WriteInteger(value, out);
    } else if constexpr (std::is_integral_v<T>) {
        WriteUnsigned(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteNumber(static_cast<double>(value), out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (base::runtime::ReflectedEnum<T>) {
            std::string_view name = base::runtime::EnumName(value);
            if (!name.empty()) return WriteString(name, out);
        }
        WriteValue(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        BeginList(out);
        for (const auto& element : value) {
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                WriteBool(static_cast<bool>(element), AddElement(out));
            } else {
                WriteValue(element, AddElement(out));
            }
        }
    } else if constexpr (SharedAssetField<T>) {
        AssetText(value.get(), out);
    } else if constexpr (RefAssetField<T>) {
        AssetText(value.Get(), out);
    } else if constexpr (SceneRefField<T>) {
        using S = PointeeOf<T>;
        const S* target = nullptr;
        if constexpr (IsRef<T>::value) {
            target = value.Get();
        } else {
            target = IsAlive(value) ? value : nullptr;
        }
        if (!target) return WriteNull(out);
        if constexpr (std::derived_from<S, SceneObject>) {
            ObjectText(target, nullptr, true, out);
        } else {
            const SceneObject* owner = target->GetSceneObject();
            ObjectText(owner, target, owner->template GetComponent<S>() == target, out);
        }
    } else if constexpr (AnyObjectRefField<T>) {
        AnyObjectText(value.Get(), out);
    } else if constexpr (OwnedRecordField<T>) {
        using B = PointeeOf<T>;
        if (!value) return WriteNull(out);
        if (const DescribedType* concrete = Concrete(std::type_index(typeid(*value)), typeid(B))) {
            if constexpr (std::is_polymorphic_v<B>) {
                WriteTyped(*concrete, dynamic_cast<const void*>(value.get()), out);
            } else {
                WriteTyped(*concrete, static_cast<const void*>(value.get()), out);
            }
        } else {
            WriteRecord(*value, out);
        }
    } else if constexpr (Record<T>) {
        WriteRecord(value, out);
    } else {
        static_assert(sizeof(T) == 0, "this field kind cannot be written as data");
    }
}

} // namespace engine
