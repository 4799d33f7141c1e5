#pragma once
// The one JSON serializer of every save, backup, remote value and analytics parameter, with its lock,
// its type-name binder, its asset converter and its two switches. Built on first use; a reset of the
// engine's statics drops it, and the next use builds it afresh (references taken before stay valid
// only until then).
//
// Settings: the type-name binder (types with a JSON type name are written under it), "$type" where a
// value's run-time type differs from its declared type (never on the root), members the type does not
// have are skipped, the converters of the engine's math types, then Fixed64's, then the asset
// converter last (translators put theirs at the front), and an error handler that drops a list element
// whose "$type" names no type while IgnoreMissingTypeInBinder is set. Everything else is the JSON
// library's default: compact text, nulls and defaults written, existing objects populated in place.

#include "base/json/JsonSerializer.h"
#include "base/json/JsonSerializerSettings.h"

#include <memory>
#include <mutex>
#include <typeindex>

namespace quarnis {

namespace Vanto::Serialization {
class JsonTypeNameSerializationBinder;
}

class AssetConverter;
class AssetDictionary;

class SharedJsonSerializer {
public:
    static base::json::JsonSerializer& Serializer();
    // Recursive, so that a converter may call the serializer's users again on the same thread.
    static std::recursive_mutex& Lock();
    static AssetConverter& GlobalAssetConverter();
    static Vanto::Serialization::JsonTypeNameSerializationBinder& Binder();

    static bool IgnoreMissingTypeInBinder();
    static void SetIgnoreMissingTypeInBinder(bool value);
    static bool WarnAboutMissingMember();
    static void SetWarnAboutMissingMember(bool value);
    // Read errors that reach an object of this type are marked handled: the member, entry or element
    // in error is skipped and keeps its value. Registered once per type, from a static initialiser, and
    // kept across resets like the type catalogue; malformed text still ends the read.
    static void HandleReadErrorsIn(std::type_index type);

    // A serializer held for one write or read: the lock taken, a custom dictionary swapped into the
    // asset converter and, in the missing-member warning mode, missing members made errors; all put
    // back when it ends. `own` replaces the shared serializer (still under the shared lock).
    class Use {
    public:
        explicit Use(const std::shared_ptr<AssetDictionary>& customDictionary = nullptr,
                     base::json::JsonSerializer* own = nullptr);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        const base::json::JsonSerializer& Serializer() const { return *_serializer; }

    private:
        std::unique_lock<std::recursive_mutex> _lock;
        base::json::JsonSerializer* _serializer = nullptr;
        AssetConverter* _converter = nullptr;
        std::shared_ptr<AssetDictionary> _previousDictionary;
        base::json::MissingMemberHandling _previousMissingMembers{};
    };
};

} // namespace quarnis
