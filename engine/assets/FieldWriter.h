#pragma once
// Writes a described type's fields to JSON, in the forms FieldReader reads (see FieldReader.h).
// Records get OnBeforeSerialize first. A scene reference inside the written tree is written as its
// path (the namer gives it); one outside it, and an asset without a path, as {"$id": [slot, generation]},
// which only a live copy in the same process can read.

#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldKinds.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectReferences.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/runtime/EnumReflection.h"
#include "platform/runtime/Members.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

class FieldWriter {
public:
    explicit FieldWriter(const ObjectNamer* namer = nullptr) : _namer(namer) {}

    template <class T>
    void WriteRecord(const T& record, Json& out) {
        T& r = const_cast<T&>(record); // the visitor hook takes T&; writing only reads the fields
        platform::runtime::CallBeforeSerialize(r);
        Json* saved = _object;
        out = Json::object();
        _object = &out;
        fields::Walk(r, *this);
        _object = saved;
    }
    void WriteDescribed(const DescribedType& type, const void* object, Json& out) { type.write(object, out, *this); }

    template <class T>
    Json WriteValue(const T& value);

    template <class T>
    void operator()(std::string_view name, T& field, const platform::runtime::Former& = {}) {
        (*_object)[std::string(name)] = WriteValue(field);
    }
    template <class G, class S>
    void Property(std::string_view name, G&& get, S&&) {
        (*_object)[std::string(name)] = WriteValue(get());
    }

private:
    Json ObjectText(const SceneObject* object, const Component* component, bool firstOfType);
    static Json IdOf(const Object& object);
    Json AssetText(const Asset* asset);
    // The "$type" to write for an owned record whose run-time type differs from the declared one.
    static const DescribedType* Concrete(std::type_index runtime, std::type_index declared, std::string& name);

    const ObjectNamer* _namer;
    Json* _object = nullptr;
};

template <class T>
Json FieldWriter::WriteValue(const T& value) {
    using namespace fields;
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (platform::runtime::ReflectedEnum<T>) {
            std::string_view name = platform::runtime::EnumName(value);
            if (!name.empty()) return Json(std::string(name));
        }
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json list = Json::array();
        for (const auto& element : value) {
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                list.push_back(Json(static_cast<bool>(element)));
            } else {
                list.push_back(WriteValue(element));
            }
        }
        return list;
    } else if constexpr (SharedAssetField<T>) {
        return AssetText(value.get());
    } else if constexpr (RefAssetField<T>) {
        return AssetText(value.Get());
    } else if constexpr (SceneRefField<T>) {
        using S = PointeeOf<T>;
        const S* target = nullptr;
        if constexpr (IsRef<T>::value) {
            target = value.Get();
        } else {
            target = IsAlive(value) ? value : nullptr;
        }
        if (!target) return Json();
        if constexpr (std::derived_from<S, SceneObject>) {
            return ObjectText(target, nullptr, true);
        } else {
            const SceneObject* owner = target->GetSceneObject();
            return ObjectText(owner, target, owner->template GetComponent<S>() == target);
        }
    } else if constexpr (OwnedRecordField<T>) {
        using B = PointeeOf<T>;
        if (!value) return Json();
        Json out;
        std::string name;
        if (const DescribedType* concrete = Concrete(std::type_index(typeid(*value)), typeid(B), name)) {
            const void* object = [&] {
                if constexpr (std::is_polymorphic_v<B>) {
                    return dynamic_cast<const void*>(value.get());
                } else {
                    return static_cast<const void*>(value.get());
                }
            }();
            WriteDescribed(*concrete, object, out);
            Json typed = Json::object();
            typed["$type"] = name;
            typed.update(out);
            return typed;
        }
        WriteRecord(*value, out);
        return out;
    } else if constexpr (Record<T>) {
        Json out;
        WriteRecord(value, out);
        return out;
    } else {
        static_assert(sizeof(T) == 0, "this field kind cannot be written as data");
    }
}

} // namespace engine
