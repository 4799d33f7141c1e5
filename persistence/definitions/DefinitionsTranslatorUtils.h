#pragma once
// Puts the converters of the registered definition translators into a serializer of one's own (the
// shared serializer gets them from the translators themselves).

#include <memory>

namespace base::json {
class JsonConverter;
class JsonSerializer;
} // namespace base::json

namespace quarnis {

class DefinitionsTranslatorUtils {
public:
    // Appends the converter of every asset registered in the global data registry as a translator, in
    // the registry's order, unless a converter of the same class is there already.
    static void AddConvertersToSerializer(base::json::JsonSerializer& serializer);
    // Appends the converter unless one of the same class is there already; false when it was.
    static bool AddConverterIfNotAvailable(std::shared_ptr<base::json::JsonConverter> converter,
                                           base::json::JsonSerializer& serializer);
};

} // namespace quarnis
