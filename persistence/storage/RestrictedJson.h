#pragma once
// Outside text (remote configuration) read with the shared serializer's settings, but with a binder
// limited to the types the caller allows and no forgiving of list elements of unknown type: a "$type"
// outside the list fails the whole value.

#include "persistence/storage/SharedJsonSerializer.h"
#include "persistence/storage/TypeAllowList.h"

#include "base/json/JsonSerializer.h"

#include <exception>
#include <memory>
#include <string_view>

namespace quarnis {

class RestrictedJson {
public:
    // Throws what the read throws.
    template <class T>
    static T Deserialize(std::string_view text, const TypeAllowList& allowed) {
        std::unique_ptr<base::json::JsonSerializer> own = MakeSerializer(allowed);
        const SharedJsonSerializer::Use use(nullptr, own.get());
        return use.Serializer().template Deserialize<T>(text);
    }
    // False (result untouched) for any failure.
    template <class T>
    static bool TryDeserialize(std::string_view text, T& result, const TypeAllowList& allowed) {
        try {
            result = Deserialize<T>(text, allowed);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    static std::unique_ptr<base::json::JsonSerializer> MakeSerializer(const TypeAllowList& allowed);
};

} // namespace quarnis
