/*
 * Turns C++ values into calls on a JsonWriter, choosing the JSON form from the static type at
 * compile time. WriteValue recurses through containers, hands pointer targets to WritePointee,
 * which works on the run-time type, and hands records to WriteObject, whose member visitor calls
 * back into WriteValue. For records and pointer targets a converter from the settings goes ahead
 * of the member list. The context only refers to its writer, serializer and settings, so they must
 * outlive it.
 */
#pragma once
// Writes values of the supported member kinds: bool, integers, floating point, std::string, enums (as
// their underlying integer), std::vector, std::map / std::unordered_map with string, integer or enum
// keys (enum keys by name when the enum is reflected), std::optional, std::shared_ptr / std::unique_ptr
// (null as JSON null, the target as its run-time type), records that list their JsonMembers, and
// DateTime (ISO 8601 round-trip text keeping its kind: "Z" for UTC, the offset for local, none for
// unspecified) and TimeSpan (its constant text "[-][d.]hh:mm:ss[.fffffff]").

#include "base/json/JsonException.h"
#include "base/json/JsonSerializerSettings.h"
#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeNames.h"
#include "base/json/JsonValueKinds.h"
#include "base/json/JsonWriter.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/EnumReflection.h"
#include "base/runtime/Members.h"
#include "base/runtime/TimeSpan.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace base::json {

class JsonSerializer;

// An enum key is written by name when reflection knows one, and otherwise as its number: a value 7
// without a name gives "7".
template <class K>
std::string JsonKeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (base::runtime::ReflectedEnum<K>) {
            std::string_view name = base::runtime::EnumName(key);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

class JsonWriteContext {
public:
    JsonWriteContext(JsonWriter& writer, const JsonSerializer& serializer, const JsonSerializerSettings& settings)
        : _writer(writer), _serializer(serializer), _settings(settings) {}

    JsonWriter& Writer() { return _writer; }

    // The order of the branches matters: bool is also an integral type, so it must be tested
    // before the integers or it would be written as a number.
    template <class T>
    void WriteValue(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _writer.WriteValue(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _writer.WriteValue(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            // Widened explicitly because a plain int converts equally well to several of the
            // writer's overloads, which would make the call ambiguous.
            _writer.WriteValue(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            _writer.WriteValue(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_enum_v<T>) {
            // As a value an enum is its number even when it is reflected; names are used only for
            // dictionary keys.
            WriteValue(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            _writer.WriteValue(std::string_view(value));
        } else if constexpr (std::is_same_v<T, base::runtime::DateTime>) {
            // The view refers to a temporary string, which lives until the end of this statement
            // and so through the call.
            _writer.WriteValue(std::string_view(value.ToRoundTripString()));
        } else if constexpr (std::is_same_v<T, base::runtime::TimeSpan>) {
            _writer.WriteValue(std::string_view(value.ToString()));
        } else if constexpr (IsOptional<T>::value) {
            if (value) {
                WriteValue(*value);
            } else {
                _writer.WriteNull();
            }
        } else if constexpr (IsVector<T>::value) {
            _writer.WriteStartArray();
            // The cast gives std::vector<bool> elements, which some libraries hand out as proxy
            // objects, the type bool, so that they reach the bool branch.
            for (const auto& element : value) WriteValue(static_cast<const typename T::value_type&>(element));
            _writer.WriteEndArray();
        } else if constexpr (IsMap<T>::value) {
            static_assert(JsonKey<typename T::key_type>, "dictionary keys must be strings, integers or enums");
            _writer.WriteStartObject();
            for (const auto& [key, entry] : value) {
                _writer.WritePropertyName(JsonKeyText(key));
                WriteValue(entry);
            }
            _writer.WriteEndObject();
        } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
            if (value) {
                WritePointee(*value);
            } else {
                _writer.WriteNull();
            }
        } else {
            static_assert(std::is_class_v<T>, "unsupported JSON member kind");
            // Records held by value look up their converter here. WritePointee does its own lookup
            // and then calls WriteObject directly, so a pointer target is not looked up twice.
            if (const JsonConverter* converter = FindConverter(typeid(T))) {
                converter->WriteJson(_writer, JsonValueRef::OfObject(&value, typeid(T)), _serializer);
                return;
            }
            WriteObject(value, nullptr);
        }
    }

    // An object held through a pointer declared as U: written as its run-time type, with "$type" when
    // that differs from U.
    template <class U>
    void WritePointee(const U& object) {
        // For a polymorphic U this is the type of the actual object; for other types it equals U,
        // so the hooks branch below is not taken.
        std::type_index runtimeType = typeid(object);
        const void* mostDerived = MostDerived(object);
        // The stack holds just the targets still being written. An object shared by two
        // neighbouring members is therefore written twice without complaint, while a chain A to B
        // to A throws at the second A. A root passed by reference to WriteValue is not on the
        // stack, so a loop back to it is noticed one round later.
        if (std::find(_stack.begin(), _stack.end(), mostDerived) != _stack.end()) {
            throw JsonSerializationException("Self referencing loop detected with type '" +
                                             TypeDisplayName(runtimeType) + "'");
        }
        _stack.push_back(mostDerived);
        if (const JsonConverter* converter = FindConverter(runtimeType)) {
            converter->WriteJson(_writer, JsonValueRef::OfObject(mostDerived, runtimeType), _serializer);
        } else if (runtimeType == typeid(U)) {
            // Containers and scalars behind a pointer have no member list and go back to
            // WriteValue.
            if constexpr (IsVector<U>::value || IsMap<U>::value || !std::is_class_v<U>) {
                WriteValue(object);
            } else {
                WriteObject(object, nullptr);
            }
        } else {
            // The run-time type is not known at compile time here, so the registered function
            // casts the untyped pointer back to it. That needs the address of the complete object,
            // which can differ from the address of its U base.
            const JsonTypeHooks* hooks = FindJsonTypeHooks(runtimeType);
            if (!hooks) {
                throw JsonSerializationException("Type '" + TypeDisplayName(runtimeType) +
                                                 "' has no JSON description in the type catalogue");
            }
            if (_settings.TypeNames == TypeNameHandling::None) {
                hooks->write(*this, mostDerived, nullptr);
            } else {
                // A binder that yields assembly "Game" and type "Game.Rewards.ItemReward" gives
                // the text "Game.Rewards.ItemReward, Game".
                std::string assemblyName, typeName;
                _settings.Binder->BindToName(runtimeType, assemblyName, typeName);
                std::string text = JoinTypeName(assemblyName, typeName);
                hooks->write(*this, mostDerived, &text);
            }
        }
        _stack.pop_back();
    }

    template <class T>
    void WriteObject(const T& object, const std::string* typeName) {
        if constexpr (!base::runtime::HasJsonMembers<T>) {
            throw JsonSerializationException("Type '" + TypeDisplayName(typeid(T)) +
                                             "' has no JsonMembers and no converter");
        }
        T& mutableObject = const_cast<T&>(object); // the hooks take a mutable visitor target
        // Called before the members are visited, so changes it makes to the object appear in the
        // output.
        base::runtime::CallOnSerializing(mutableObject);
        _writer.WriteStartObject();
        if (typeName) {
            _writer.WritePropertyName("$type");
            _writer.WriteValue(std::string_view(*typeName));
        }
        MemberWriter visitor{*this};
        base::runtime::VisitJsonMembers(mutableObject, visitor);
        _writer.WriteEndObject();
    }

private:
    // Receives the members from VisitJsonMembers and writes a name and value for each. The
    // overload with a Former ignores it: former names play no part in writing.
    struct MemberWriter {
        JsonWriteContext& context;
        template <class T>
        void operator()(std::string_view name, T& value) {
            context._writer.WritePropertyName(name);
            context.WriteValue(static_cast<const T&>(value));
        }
        template <class T>
        void operator()(std::string_view name, T& value, const base::runtime::Former&) {
            (*this)(name, value);
        }
        template <class G, class S>
        void Property(std::string_view name, G&& get, S&&) {
            context._writer.WritePropertyName(name);
            // The const reference keeps the result alive when the getter returns by value, and
            // avoids a copy when it returns a reference. The setter is not needed for writing.
            const auto& value = get();
            context.WriteValue(value);
        }
    };

    // Casting to void pointer gives the start of the complete object, so one object reached
    // through different bases has one address in the loop check. The cast is allowed only for
    // polymorphic types.
    template <class U>
    static const void* MostDerived(const U& object) {
        if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<const void*>(&object);
        } else {
            return &object;
        }
    }
    // A converter that cannot write counts as none, so the value falls back to its normal form.
    const JsonConverter* FindConverter(std::type_index type) const {
        if (_settings.Converters.Empty()) return nullptr;
        const JsonConverter* converter = _settings.Converters.Find(type);
        return converter && converter->CanWrite() ? converter : nullptr;
    }

    JsonWriter& _writer;
    const JsonSerializer& _serializer;
    const JsonSerializerSettings& _settings;
    std::vector<const void*> _stack; // pointer targets being written, for loop detection
};

} // namespace base::json
