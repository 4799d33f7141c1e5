#pragma once
// Reads a described type's fields from JSON. Every field kind of FieldKinds.h is read; members that
// are missing keep their values; a member that is not a field (nor a former name of one) is an error,
// as is a value of the wrong kind. Errors are AssetFormatError naming the file, the object path and
// the field path ("waves[2].enemy"). Records get OnAfterDeserialize once their fields are read.
//
// Forms: numbers, bools and strings as such; enums by name (flags as "A, B") or by number; records
// and math types as objects; lists and arrays as arrays; owned records as objects, with "$type"
// (short or full catalogue name) when the value is of a subclass, or null; asset references as the
// asset's path or null; scene references as a ReferencePath text or null.

#include "base/runtime/EnumReflection.h"
#include "base/runtime/Members.h"
#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldKinds.h"
#include "engine/assets/JsonNode.h"
#include "engine/assets/ObjectReferences.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class FieldReader {
public:
    // `objects` resolves scene references; without it they are an error.
    explicit FieldReader(std::string file, ObjectResolver* objects = nullptr);

    void SetObjectPath(std::string path) { _objectPath = std::move(path); }
    const std::string& File() const { return _file; }

    // Reads the members of `json` (an object) into `record`.
    template <class T>
    void ReadRecord(T& record, JsonNode json) {
        Scope scope(*this, json);
        fields::Walk(record, *this);
        CheckUnknownMembers(json);
        base::runtime::CallAfterDeserialize(record);
    }
    // Reads an object of a registered type through its table (`object` points at that type).
    void ReadDescribed(const DescribedType& type, void* object, JsonNode json) { type.read(object, json, *this); }

    template <class T>
    void ReadValue(T& out, JsonNode json);

    [[noreturn]] void Fail(const std::string& problem) const;
    // A number that the field's type cannot hold.
    [[noreturn]] void FailOutOfRange(JsonNode json) const;

    // While alive, errors name the field below this one ("transform.localPosition", "list[2]").
    // A name is kept as a view (field names are the types' own literals) and a list index as a number,
    // so that reading a field allocates nothing for its error text; only a name made for the scope is
    // kept as a copy.
    struct FieldScope {
        FieldScope(FieldReader& r, std::string_view name) : reader(r) {
            reader._fieldPath.push_back({name, {}, 0, false});
        }
        FieldScope(FieldReader& r, const char* name) : FieldScope(r, std::string_view(name)) {}
        FieldScope(FieldReader& r, std::string&& name) : reader(r) {
            reader._fieldPath.push_back({{}, std::move(name), 0, false});
        }
        FieldScope(FieldReader& r, std::size_t index) : reader(r) {
            reader._fieldPath.push_back({{}, {}, index, true});
        }
        ~FieldScope() { reader._fieldPath.pop_back(); }
        FieldReader& reader;
    };

    static std::string KindOf(JsonNode json);

    // The visitor of `Fields(V&)`.
    template <class T>
    void operator()(std::string_view name, T& field) {
        operator()(name, field, base::runtime::Former{});
    }
    template <class T>
    void operator()(std::string_view name, T& field, const base::runtime::Former& former) {
        JsonNode value;
        if (Member(name, former, value)) {
            FieldScope f(*this, name);
            ReadValue(field, value);
        }
    }
    template <class G, class S>
    void Property(std::string_view name, G&& get, S&& set) {
        JsonNode value;
        if (Member(name, {}, value)) {
            FieldScope f(*this, name);
            std::decay_t<decltype(get())> v = get();
            ReadValue(v, value);
            set(std::move(v));
        }
    }

private:
    // The record being read: `json`, which must be an object.
    struct Scope {
        Scope(FieldReader& r, JsonNode json);
        ~Scope();
        FieldReader& reader;
        JsonNode savedObject;
        std::size_t savedNamesFrom;
    };
    // The member under the name or a former name; records every name as known.
    bool Member(std::string_view name, const base::runtime::Former& former, JsonNode& value);
    void CheckUnknownMembers(JsonNode json);
    std::string FieldText() const;

    // One reader per kind of value; each fails on a value of another kind.
    bool ReadBool(JsonNode json);
    std::int64_t ReadInteger(JsonNode json, std::int64_t min, std::uint64_t max);
    // A number no larger in size than `limit`.
    double ReadNumber(JsonNode json, double limit);
    const std::string& ReadString(JsonNode json);
    // The text of an enum given by name; null when given by number.
    const std::string* EnumText(JsonNode json);
    // The element count of a list (`kind` "a list") or an array ("an array").
    std::size_t ListSize(JsonNode json, const char* kind);
    static JsonNode Element(JsonNode list, std::size_t index);
    static bool IsNull(JsonNode json);
    void ExpectObject(JsonNode json);

    std::shared_ptr<Asset> LoadAsset(JsonNode json);
    [[noreturn]] void FailAssetType(const Asset& asset) const;
    SceneObject* ResolveObject(JsonNode json, ReferencePath& path);
    Component* ResolveComponent(JsonNode json, const std::type_info& wanted, Component* (*cast)(Component*),
                                Component* (*first)(SceneObject&));
    // A scene object, or its component when the path names one.
    Object* ResolveAnyObject(JsonNode json);
    // The concrete type named by "$type", checked against the declared `base`; null: the base itself.
    const DescribedType* PolymorphicType(JsonNode json, std::type_index base);
    // The live object a snapshot's {"$id": [slot, generation]} names, or nullptr.
    Object* FindById(JsonNode json);
    template <class E>
    E ReadEnum(JsonNode json);

    std::string _file;
    ObjectResolver* _objects;
    std::string _objectPath;
    struct PathPart {
        std::string_view name;
        std::string owned; // the name, when the scope was given one of its own
        std::size_t index;
        bool isIndex;
    };
    std::vector<PathPart> _fieldPath;
    JsonNode _object;
    // The member names read so far of every object being read; the current object's start at
    // _namesFrom (a list kept whole, so that reading nested objects allocates nothing once warm).
    std::vector<std::string_view> _names;
    std::size_t _namesFrom = 0;
};

template <class E>
E FieldReader::ReadEnum(JsonNode json) {
    using U = std::underlying_type_t<E>;
    const std::string* name = EnumText(json);
    if (!name) {
        return static_cast<E>(ReadInteger(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    }
    if constexpr (base::runtime::ReflectedEnum<E>) {
        const std::string& text = *name;
        E value{};
        if (base::runtime::TryParseEnum(text, value)) return value;
        // Flags: "A, B".
        U bits = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            std::string_view part(text.data() + start, (comma == std::string::npos ? text.size() : comma) - start);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
            if (!base::runtime::TryParseEnum(part, value)) Fail("unknown enum value '" + text + "'");
            bits = static_cast<U>(bits | static_cast<U>(value));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return static_cast<E>(bits);
    } else {
        Fail("this enum has no names; use its number");
    }
}

template <class T>
void FieldReader::ReadValue(T& out, JsonNode json) {
    using namespace fields;
    if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(json);
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        // Beyond T's range the conversion is undefined.
        out = static_cast<T>(ReadNumber(json, static_cast<double>(std::numeric_limits<T>::max())));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadString(json);
    } else if constexpr (std::is_enum_v<T>) {
        out = ReadEnum<T>(json);
    } else if constexpr (IsVector<T>::value) {
        const std::size_t count = ListSize(json, "a list");
        T list;
        list.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            FieldScope f(*this, i);
            typename T::value_type element{};
            ReadValue(element, Element(json, i));
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsStdArray<T>::value) {
        const std::size_t count = ListSize(json, "an array");
        if (count > out.size())
            Fail("expected at most " + std::to_string(out.size()) + " elements, found " + std::to_string(count));
        for (std::size_t i = 0; i < count; ++i) {
            FieldScope f(*this, i);
            ReadValue(out[i], Element(json, i));
        }
    } else if constexpr (SharedAssetField<T>) {
        using A = PointeeOf<T>;
        std::shared_ptr<Asset> asset = LoadAsset(json);
        out = std::dynamic_pointer_cast<A>(asset);
        if (asset && !out) FailAssetType(*asset);
    } else if constexpr (RefAssetField<T>) {
        using A = PointeeOf<T>;
        std::shared_ptr<Asset> asset = LoadAsset(json);
        A* typed = dynamic_cast<A*>(asset.get());
        if (asset && !typed) FailAssetType(*asset);
        out = Ref<A>(typed);
    } else if constexpr (SceneRefField<T>) {
        using S = PointeeOf<T>;
        S* target = nullptr;
        if constexpr (std::derived_from<S, SceneObject>) {
            ReferencePath path;
            SceneObject* object = ResolveObject(json, path);
            if (!path.componentType.empty()) Fail("a scene object reference names no component");
            target = object;
        } else {
            target = static_cast<S*>(ResolveComponent(
                json, typeid(S), [](Component* c) -> Component* { return dynamic_cast<S*>(c); },
                [](SceneObject& o) -> Component* { return o.template GetComponent<S>(); }));
        }
        out = target;
    } else if constexpr (AnyObjectRefField<T>) {
        out = ResolveAnyObject(json);
    } else if constexpr (OwnedRecordField<T>) {
        using B = PointeeOf<T>;
        static_assert(Record<B>, "an owned field points at a record");
        if (IsNull(json)) {
            out.reset();
            return;
        }
        ExpectObject(json);
        const DescribedType* concrete = PolymorphicType(json, typeid(B));
        if (!concrete) {
            if constexpr (std::is_abstract_v<B> || !std::is_default_constructible_v<B>) {
                Fail("a \"$type\" is needed: the declared type cannot be made");
            } else {
                T made(new B());
                ReadRecord(*made, json);
                out = std::move(made);
            }
        } else {
            void* raw = concrete->createRecord();
            void* base = base::runtime::TypeCatalogue::Cast(raw, concrete->type, typeid(B));
            T made(static_cast<B*>(base));
            ReadDescribed(*concrete, raw, json);
            out = std::move(made);
        }
    } else if constexpr (Record<T>) {
        ReadRecord(out, json);
    } else {
        static_assert(sizeof(T) == 0, "this field kind cannot be read from data");
    }
}

} // namespace engine
