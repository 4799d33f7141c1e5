/*
 * Walks the reader and the C++ objects in step: ReadValue picks a branch from the static type at
 * compile time and recurses through PopulateObject, ReadList, ReadDictionary and ReadPointer until
 * it reaches scalars. A value is entered on its first token and left on its last, which is what
 * lets the loops call Read for the next item. An error in a member, element or entry is caught in
 * its loop, offered to the settings' handler and, unless handled, rethrown to the enclosing loop.
 * All levels share one reader and one error record.
 */
#pragma once
// Reads values of the member kinds JsonWriteContext writes, populating what is already there: a list
// gets the read elements appended, a dictionary gets the read entries set by key, an existing object
// behind a pointer is read into (unless "$type" names another type), a null pointer gets a new
// instance, and members absent from the text keep their values. Value records (JsonValueRecord.h) are
// the exception: they are read into a fresh default value that then replaces the old one. Objects are only ever created
// by their declared type's constructor or by a catalogue factory for the type that "$type" names.

#include "base/json/JsonErrorContext.h"
#include "base/json/JsonException.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonSerializationBinderException.h"
#include "base/json/JsonSerializerSettings.h"
#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeNames.h"
#include "base/json/JsonValueKinds.h"
#include "base/json/JsonValueRecord.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/EnumReflection.h"
#include "base/runtime/Members.h"
#include "base/runtime/TimeSpan.h"
#include "base/runtime/TypeCatalogue.h"

#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace base::json {

class JsonSerializer;

// Hooks for a run-time type are handed this same context, so the reader's position and the pending
// error carry on across them. The reader, serializer and settings are held by reference and must
// outlive the context.
class JsonReadContext {
public:
    JsonReadContext(JsonReader& reader, const JsonSerializer& serializer, const JsonSerializerSettings& settings)
        : _reader(reader), _serializer(serializer), _settings(settings) {}

    JsonReader& Reader() { return _reader; }

    // The reader stands on the value's first token and ends on its last.
    template <class T>
    void ReadValue(T& target) {
        // bool is also an integral type, so it must be tested before the integral branch or it
        // would be read as a number.
        if constexpr (std::is_same_v<T, bool>) {
            target = _reader.BoolValue();
        } else if constexpr (std::is_floating_point_v<T>) {
            target = static_cast<T>(_reader.DoubleValue());
        } else if constexpr (std::is_integral_v<T>) {
            target = ReadInteger<T>();
        } else if constexpr (std::is_enum_v<T>) {
            target = ReadEnum<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (_reader.TokenType() == JsonToken::Null) {
                target.clear();
            } else {
                target = _reader.ValueAsText();
            }
        } else if constexpr (std::is_same_v<T, base::runtime::DateTime>) {
            target = ReadDateTime();
        } else if constexpr (std::is_same_v<T, base::runtime::TimeSpan>) {
            base::runtime::TimeSpan span;
            if (!base::runtime::TimeSpan::TryParse(_reader.StringValue(), span)) {
                _reader.FailSerialization("Could not convert string to TimeSpan: " + _reader.StringValue());
            }
            target = span;
        } else if constexpr (IsOptional<T>::value) {
            if (_reader.TokenType() == JsonToken::Null) {
                target.reset();
                return;
            }
            // A value already held is read into, not replaced, so an optional list that holds 2
            // elements and reads 3 ends with 5.
            if (!target) target.emplace();
            ReadValue(*target);
        } else if constexpr (IsVector<T>::value) {
            ReadList(target);
        } else if constexpr (IsMap<T>::value) {
            ReadDictionary(target);
        } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
            ReadPointer(target);
        } else {
            static_assert(std::is_class_v<T>, "unsupported JSON member kind");
            // The converter is asked before the null check because its ReadJson deals with null
            // tokens itself.
            if (const JsonConverter* converter = FindConverter(typeid(T))) {
                converter->ReadJson(_reader, JsonValueRef::OfValue(target), _serializer);
                return;
            }
            if (_reader.TokenType() == JsonToken::Null) {
                // Null resets a record to its default value; a type that cannot be
                // default-constructed or move-assigned is left as it is.
                if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) target = T();
                return;
            }
            ExpectObject(typeid(T));
            if constexpr (IsValueRecordV<T>) {
                static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                              "a JSON value record needs a default constructor and move assignment");
                // The target is assigned only after the whole object has been read, so an error
                // that escapes leaves the old value in place.
                T fresh{};
                PopulateObject(fresh);
                target = std::move(fresh);
            } else {
                PopulateObject(target);
            }
        }
    }

    // Reads the members of an object into `object`; the reader stands on its StartObject.
    template <class T>
    void PopulateObject(T& object) {
        if constexpr (!base::runtime::HasJsonMembers<T>) {
            _reader.FailSerialization("Type '" + TypeDisplayName(typeid(T)) + "' has no JsonMembers and no converter");
        }
        bool first = true;
        while (_reader.Read() && _reader.TokenType() == JsonToken::PropertyName) {
            const std::string& name = _reader.StringValue();
            // "$type" is special only as the first member; further on it is looked up like an
            // ordinary member name.
            bool typeMember = first && name == "$type";
            first = false;
            _reader.Read();
            if (typeMember) { // already used to pick the type, or not wanted
                _reader.Skip();
                continue;
            }
            // Taken on the value's first token, so a handled error can drop this value and the
            // loop can go on with the next member name.
            JsonReader::Mark mark = _reader.MarkValue();
            try {
                MemberReader visitor{*this, name};
                base::runtime::VisitJsonMembers(object, visitor);
                if (!visitor.found) {
                    if (_settings.MissingMembers == MissingMemberHandling::Error) {
                        _reader.FailSerialization("Could not find member '" + name + "' on object of type '" +
                                                  ShortTypeName(typeid(T)) + "'");
                    }
                    _reader.Skip();
                }
            } catch (...) {
                // Unhandled, the error goes on to the loop of the enclosing object, which offers
                // it again with itself as the current object.
                if (!HandleError(&object, typeid(T), false)) throw;
                _reader.RecoverTo(mark);
            }
        }
        // Reached after the last member, even when handled errors dropped some on the way, but not
        // when an error escapes.
        base::runtime::CallOnDeserialized(object);
    }

    // Called when an error leaves a root read, so that the next read starts with a fresh error context.
    void ClearError() { _error.reset(); }

private:
    // Applied to the members of one object to find the one called wanted; found stops a second
    // match and tells PopulateObject whether the name was known.
    struct MemberReader {
        JsonReadContext& context;
        const std::string& wanted;
        bool found = false;
        template <class T>
        void operator()(std::string_view name, T& value) {
            if (found || name != wanted) return;
            found = true;
            context.ReadValue(value);
        }
        // Older names are read too (never written).
        template <class T>
        void operator()(std::string_view name, T& value, const base::runtime::Former& former) {
            if (found || (name != wanted && !former.Contains(wanted))) return;
            found = true;
            context.ReadValue(value);
        }
        // A property gives no reference to read into, so a copy of its current value is read into
        // and handed to the setter. If the read throws, the setter is not called.
        template <class G, class S>
        void Property(std::string_view name, G&& get, S&& set) {
            if (found || name != wanted) return;
            found = true;
            std::decay_t<decltype(get())> value = get();
            context.ReadValue(value);
            set(std::move(value));
        }
    };

    // The text's kind is kept: "Z" reads as UTC, an offset as local time, no zone as unspecified.
    base::runtime::DateTime ReadDateTime();

    // Reads at 64 bits and then checks the range of T, so 300 for an 8-bit unsigned member fails
    // instead of wrapping to 44. Unsigned types take their own path because values above the
    // signed 64-bit maximum would not fit the other.
    template <class T>
    T ReadInteger() {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t value = _reader.Int64Value();
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
                _reader.FailSerialization("JSON integer " + std::to_string(value) + " is too large or too small for " +
                                          TypeDisplayName(typeid(T)));
            }
            return static_cast<T>(value);
        } else {
            std::uint64_t value = _reader.UInt64Value();
            if (value > std::numeric_limits<T>::max()) {
                _reader.FailSerialization("JSON integer " + std::to_string(value) + " is too large or too small for " +
                                          TypeDisplayName(typeid(T)));
            }
            return static_cast<T>(value);
        }
    }

    // Accepts a name or a number. The number is checked only against the underlying type, so one
    // that matches no enumerator is kept.
    template <class E>
    E ReadEnum() {
        using U = std::underlying_type_t<E>;
        if (_reader.TokenType() == JsonToken::String) {
            if constexpr (base::runtime::ReflectedEnum<E>) {
                E value{};
                if (base::runtime::TryParseEnum(_reader.StringValue(), value)) return value;
            }
        }
        return static_cast<E>(ReadInteger<U>());
    }

    template <class K>
    K ParseKey(const std::string& text) {
        if constexpr (std::is_same_v<K, std::string>) {
            return text;
        } else {
            if constexpr (std::is_enum_v<K>) {
                if constexpr (base::runtime::ReflectedEnum<K>) {
                    K value{};
                    if (base::runtime::TryParseEnum(text, value)) return value;
                }
                return static_cast<K>(ParseIntegerKey<std::underlying_type_t<K>>(text));
            } else {
                return ParseIntegerKey<K>(text);
            }
        }
    }
    template <class K>
    K ParseIntegerKey(const std::string& text) {
        K value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "12" gives 12, while "12a" and " 12" fail, as does a
        // number too large for K.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            _reader.FailSerialization("Could not convert string '" + text + "' to dictionary key type '" +
                                      TypeDisplayName(typeid(K)) + "'");
        }
        return value;
    }

    template <class V>
    void ReadList(V& list) {
        if (_reader.TokenType() == JsonToken::Null) {
            list.clear();
            return;
        }
        if (_reader.TokenType() != JsonToken::StartArray) {
            _reader.FailSerialization(std::string("Cannot read a list from token ") +
                                      JsonTokenName(_reader.TokenType()) + "; a JSON array is required");
        }
        while (_reader.Read() && _reader.TokenType() != JsonToken::EndArray) {
            JsonReader::Mark mark = _reader.MarkValue();
            try {
                // Read into a local first, so an element that fails half-way never enters the
                // list. With [1, 999, 3], 8-bit unsigned elements and a handler that marks the
                // error handled, 1 and 3 are appended.
                typename V::value_type element{};
                ReadValue(element);
                list.push_back(std::move(element));
            } catch (...) {
                if (!HandleError(&list, typeid(V), true)) throw;
                _reader.RecoverTo(mark);
            }
        }
    }

    template <class M>
    void ReadDictionary(M& map) {
        if (_reader.TokenType() == JsonToken::Null) {
            map.clear();
            return;
        }
        ExpectObject(typeid(M));
        while (_reader.Read() && _reader.TokenType() == JsonToken::PropertyName) {
            const std::string& keyText = _reader.StringValue();
            _reader.Read();
            JsonReader::Mark mark = _reader.MarkValue();
            try {
                // Parsed inside the try with the reader already on the value, so a bad key can be
                // handled by dropping the entry, just like a bad value.
                typename M::key_type key = ParseKey<typename M::key_type>(keyText);
                // The value starts fresh, so an existing entry is replaced and not merged, and of
                // two equal keys in the text the later one wins.
                typename M::mapped_type value{};
                ReadValue(value);
                map.insert_or_assign(std::move(key), std::move(value));
            } catch (...) {
                if (!HandleError(&map, typeid(M), false)) throw;
                _reader.RecoverTo(mark);
            }
        }
    }

    // Tries in turn a converter for the declared type, a null token, a pointee that is no record,
    // and last an object whose class "$type" may choose.
    template <class P>
    void ReadPointer(P& pointer) {
        using U = typename P::element_type;
        if (const JsonConverter* converter = FindConverter(typeid(U))) {
            if constexpr (IsSharedPtr<P>::value) {
                converter->ReadJson(_reader, JsonValueRef::OfShared(pointer), _serializer);
            } else {
                converter->ReadJson(_reader, JsonValueRef::OfUnique(pointer), _serializer);
            }
            return;
        }
        if (_reader.TokenType() == JsonToken::Null) {
            pointer.reset();
            return;
        }
        if constexpr (!std::is_class_v<U> || IsVector<U>::value || IsMap<U>::value) {
            if (!pointer) pointer = P(new U());
            ReadValue(*pointer);
        } else {
            ExpectObject(typeid(U));
            const base::runtime::TypeInfo* named = TypeNamedFirst(typeid(U));
            std::type_index existingType = pointer ? std::type_index(typeid(*pointer)) : std::type_index(typeid(void));
            // The object is reused when the text names no type or exactly its run-time type. An
            // object of a derived class is replaced when "$type" names its base.
            if (pointer && (!named || named->Type() == existingType)) {
                PopulateAs(existingType, *pointer);
                return;
            }
            if (!named || named->Type() == typeid(U)) {
                if constexpr (std::is_abstract_v<U> || !std::is_default_constructible_v<U>) {
                    _reader.FailSerialization("Could not create an instance of type " + TypeDisplayName(typeid(U)) +
                                              ". Type is an interface or abstract class and cannot be instantiated");
                } else {
                    // Filled before it is handed over, so an error that escapes leaves the pointer
                    // with what it held.
                    P made(new U());
                    PopulateObject(*made);
                    pointer = std::move(made);
                }
                return;
            }
            // A non-polymorphic U can be read only as itself, so a different named type is refused
            // even when the catalogue calls it assignable.
            if constexpr (!std::is_polymorphic_v<U>) {
                _reader.FailSerialization("Type specified in JSON '" + named->FullName() +
                                          "' is not compatible with '" + TypeDisplayName(typeid(U)) + "'");
            } else {
                if (!named->CanCreate()) {
                    _reader.FailSerialization("Could not create an instance of type " + named->FullName() +
                                              ". Type is an interface or abstract class and cannot be instantiated");
                }
                // Looked up before Create, so a type that has no hooks to fill it is not
                // constructed.
                const JsonTypeHooks* hooks = FindJsonTypeHooks(named->Type());
                if (!hooks) _reader.FailSerialization("Type '" + named->FullName() + "' has no JSON description");
                if constexpr (IsSharedPtr<P>::value) {
                    std::shared_ptr<void> object = named->Create();
                    hooks->populate(*this, object.get());
                    // The U part may not start at the object's own address, as with several base
                    // classes, so the catalogue converts the pointer. The aliasing constructor
                    // then points at U while owning the whole object.
                    void* asU = base::runtime::TypeCatalogue::Cast(object.get(), named->Type(), typeid(U));
                    pointer = std::shared_ptr<U>(std::move(object), static_cast<U*>(asU));
                } else {
                    std::unique_ptr<U> made = base::runtime::TypeCatalogue::CreateUniqueAs<U>(*named);
                    // dynamic_cast to void* gives the start of the complete object, which is what
                    // the hook gets in the shared branch too.
                    hooks->populate(*this, dynamic_cast<void*>(made.get()));
                    pointer = std::move(made);
                }
            }
        }
    }

    // Reads into an existing object through its run-time type when that type is registered.
    template <class U>
    void PopulateAs(std::type_index runtimeType, U& object) {
        if constexpr (std::is_polymorphic_v<U>) {
            if (runtimeType != typeid(U)) {
                if (const JsonTypeHooks* hooks = FindJsonTypeHooks(runtimeType)) {
                    hooks->populate(*this, dynamic_cast<void*>(&object));
                    return;
                }
            }
        }
        PopulateObject(object);
    }

    // With type names on, the type that a "$type" standing first in the current object names: resolved
    // through the binder, registered in the catalogue and assignable to the declared type; else null.
    const base::runtime::TypeInfo* TypeNamedFirst(std::type_index declared);

    // Must run before TypeNamedFirst in ReadPointer, whose look-ahead takes the next token for the
    // object's first member.
    void ExpectObject(std::type_index type) {
        if (_reader.TokenType() != JsonToken::StartObject) {
            _reader.FailSerialization(std::string("Cannot read type '") + TypeDisplayName(type) + "' from token " +
                                      JsonTokenName(_reader.TokenType()) + "; a JSON object is required");
        }
    }

    static std::string ShortTypeName(std::type_index type);
    const JsonConverter* FindConverter(std::type_index type) const {
        if (_settings.Converters.Empty()) return nullptr;
        const JsonConverter* converter = _settings.Converters.Find(type);
        // The first converter that accepts the type decides: if it cannot read, later ones are not
        // tried and the built-in reading applies.
        return converter && converter->CanRead() ? converter : nullptr;
    }
    // Offers the error in flight to the handler for `current`; true when it was marked handled.
    bool HandleError(const void* current, std::type_index type, bool isList);

    JsonReader& _reader;
    const JsonSerializer& _serializer;
    const JsonSerializerSettings& _settings;
    // Set while an error is on its way outward and cleared once handled, so that the next error
    // starts a record of its own.
    std::optional<JsonErrorContext> _error;
};

} // namespace base::json
