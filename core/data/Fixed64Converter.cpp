/*
 * Converts Fixed64 to and from JSON through its raw 64-bit value, with no floating-point step in
 * either direction. Read first settles the token's kind, then parses its text, and reports either
 * failure through the reader with an inner exception attached.
 */
#include "core/data/Fixed64Converter.h"

#include "base/runtime/NumberFormat.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace quarnis::Vanto::DataStructures {

void Fixed64Converter::Write(base::json::JsonWriter& writer, const Fixed64& value,
                             const base::json::JsonSerializer&) const {
    // The temporary string lives until the full call ends, so the view stays valid while
    // WriteValue runs.
    writer.WriteValue(std::string_view(std::to_string(value.RawValue())));
}

void Fixed64Converter::Read(base::json::JsonReader& reader, Fixed64& value, const base::json::JsonSerializer&) const {
    using base::json::JsonToken;
    std::string text;
    if (reader.TokenType() == JsonToken::String) {
        text = reader.StringValue();
    } else if (reader.TokenType() != JsonToken::Null) {
        reader.FailSerialization(std::string("Unable to cast a ") + base::json::JsonTokenName(reader.TokenType()) +
                                     " token to the text of a Fixed64",
                                 std::make_exception_ptr(std::bad_cast()));
    }
    std::int64_t raw = 0;
    if (!base::runtime::TryParseInt64(text, raw)) {
        reader.FailSerialization("The input string '" + text + "' was not in a correct format.",
                                 std::make_exception_ptr(std::invalid_argument(text)));
    }
    // The digits are raw units, not whole numbers: "2147483648" reads back as 0.5.
    value = Fixed64::FromRaw(raw);
}

} // namespace quarnis::Vanto::DataStructures
