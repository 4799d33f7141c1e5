#pragma once
// The JSON form of Fixed64: its raw value as a string of decimal digits ("4294967296" for one), so that
// readers with double-precision numbers cannot round it. Add it to a serializer's converters.

#include "core/data/Fixed64.h"

#include "base/json/JsonConverter.h"

namespace quarnis::Vanto::DataStructures {

class Fixed64Converter : public base::json::JsonConverterOf<Fixed64> {
protected:
    void Write(base::json::JsonWriter& writer, const Fixed64& value,
               const base::json::JsonSerializer& serializer) const override;
    // A token that is not text fails (its inner error a std::bad_cast), text that is not a decimal
    // integer fails (inner std::invalid_argument); JSON null reads as empty text and so fails too.
    void Read(base::json::JsonReader& reader, Fixed64& value,
              const base::json::JsonSerializer& serializer) const override;
};

} // namespace quarnis::Vanto::DataStructures
