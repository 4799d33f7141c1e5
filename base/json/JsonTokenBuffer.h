#pragma once
// The tokens of one JSON text, lexed in a single pass by nlohmann-json's SAX parser into a flat list that
// a JsonReader then walks. A container's start token knows the index of its end token, so a value is
// skipped in one step. Lexing stops at the first syntax error or at a nesting deeper than the limit; the
// tokens before it stay readable and the error becomes a final error token, so that a reader reads up to
// the broken spot and fails there, as a streaming reader would.

#include "base/json/JsonToken.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base::json {

struct JsonTokenRecord {
    JsonToken kind = JsonToken::None;
    bool isUnsigned = false; // Integer above the signed range
    bool isError = false;    // the final error token; `text` holds the message
    std::uint32_t end = 0;   // StartObject / StartArray: index of the matching end (or of the error token)
    std::size_t offset = 0;  // byte offset just past the token in the text
    union {
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double number;
        bool boolean;
    };
    std::string text; // String and PropertyName values, error messages

    JsonTokenRecord() : integer(0) {}
};

class JsonTokenBuffer {
public:
    // Lexes `text`; the buffer keeps a view of it for positions, so the text must outlive the buffer.
    JsonTokenBuffer(std::string_view text, int maxDepth);

    const std::vector<JsonTokenRecord>& Tokens() const { return _tokens; }
    std::string_view Text() const { return _text; }
    // 1-based line and position of a byte offset.
    void LineAndPosition(std::size_t offset, int& line, int& position) const {
        LineAndPositionIn(_text, offset, line, position);
    }
    static void LineAndPositionIn(std::string_view text, std::size_t offset, int& line, int& position);

private:
    friend class JsonTokenSax;
    std::string_view _text;
    std::vector<JsonTokenRecord> _tokens;
};

} // namespace base::json
