/*
 * Walks a token list that the buffer has filled completely before the first Read. Read moves
 * _index and _current together and passes the token to Enter, which keeps one frame per open
 * container; Path is built from those frames. The value methods convert the current token without
 * moving and fail through FailSerialization. A malformed spot is stored as a token too, so it
 * surfaces only when Read gets to it. RecoverTo and Rewind jump by token index and cut the frames
 * to match.
 */
#include "base/json/JsonReader.h"

#include "base/json/JsonException.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace base::json {

const char* JsonTokenName(JsonToken token) {
    switch (token) {
    case JsonToken::None: return "None";
    case JsonToken::StartObject: return "StartObject";
    case JsonToken::PropertyName: return "PropertyName";
    case JsonToken::EndObject: return "EndObject";
    case JsonToken::StartArray: return "StartArray";
    case JsonToken::EndArray: return "EndArray";
    case JsonToken::String: return "String";
    case JsonToken::Integer: return "Integer";
    case JsonToken::Float: return "Float";
    case JsonToken::Boolean: return "Boolean";
    case JsonToken::Null: return "Null";
    }
    return "None";
}

namespace {

// A member named "a.b" must show as ['a.b'], or it would look like b inside a. An empty name would
// leave nothing after the dot.
bool NeedsBrackets(const std::string& name) {
    for (char c : name) {
        if (c == '.' || c == ' ' || c == '[' || c == ']' || c == '(' || c == ')' || c == '\'' || c == '"') return true;
    }
    return name.empty();
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

JsonReader::JsonReader(std::string_view text, int maxDepth) : _buffer(text, maxDepth) {}

// Updates the frames for the token just reached. In {"a":[5,6]} the 6 finds the object frame named
// a and raises the array frame's index from 0 to 1, giving the path a[1]; the closing bracket pops
// the array frame, so the path there is a again.
void JsonReader::Enter(const JsonTokenRecord& token) {
    if (token.kind == JsonToken::EndObject || token.kind == JsonToken::EndArray) {
        if (!_frames.empty()) _frames.pop_back();
        return;
    }
    // An element is counted on the array that holds it before its own frame is pushed; the other
    // way round, a nested array would count itself.
    if (token.kind != JsonToken::PropertyName && !_frames.empty() && _frames.back().array) ++_frames.back().index;
    // Points at text inside the token list, so that list must not grow or move while frames exist.
    if (token.kind == JsonToken::PropertyName && !_frames.empty()) _frames.back().name = &token.text;
    if (token.kind == JsonToken::StartObject) _frames.push_back({false, -1, nullptr});
    if (token.kind == JsonToken::StartArray) _frames.push_back({true, -1, nullptr});
}

bool JsonReader::Read() {
    const std::vector<JsonTokenRecord>& tokens = _buffer.Tokens();
    std::size_t next = _current ? _index + 1 : 0;
    if (next >= tokens.size()) {
        _index = tokens.size();
        _current = nullptr;
        return false;
    }
    const JsonTokenRecord& token = tokens[next];
    // Checked before anything moves: after the throw the reader still stands on the previous
    // token, and another Read throws the same error again.
    if (token.isError) {
        int line = 0, position = 0;
        _buffer.LineAndPosition(token.offset, line, position);
        std::string path = Path();
        throw JsonReaderException(JsonException::FormatMessage(token.text, path, line, position), path, line, position);
    }
    _index = next;
    _current = &token;
    Enter(token);
    return true;
}

void JsonReader::Skip() {
    if (!_current || (_current->kind != JsonToken::StartObject && _current->kind != JsonToken::StartArray)) return;
    Mark mark = MarkValue();
    RecoverTo(mark);
}

// Jumps to the last token of the marked value through the end index kept in its start token. For
// [1,2] marked at token 0, end is 3, so the reader lands on the closing bracket with the array's
// frame gone. A primitive is its own last token.
void JsonReader::RecoverTo(const Mark& mark) {
    const std::vector<JsonTokenRecord>& tokens = _buffer.Tokens();
    if (mark.index >= tokens.size()) return;
    const JsonTokenRecord& start = tokens[mark.index];
    std::size_t last = mark.index;
    if (start.kind == JsonToken::StartObject || start.kind == JsonToken::StartArray) last = start.end;
    if (last >= tokens.size() || tokens[last].isError) {
        // The value runs into the malformed spot: the next Read reports it.
        last = tokens.size() - 1;
        // Stops one before the error token, which is the last in the list. The value's own frame
        // stays, since its end was never reached.
        _index = last - 1;
        _current = &tokens[_index];
        _frames.resize(mark.frames);
        return;
    }
    // Frames: the value's own container frame (if any) was pushed after the mark and is gone at its end.
    _frames.resize(mark.frames);
    // If the end token was already read, resize has just put one frame back and the pop takes it
    // off again, so both cases end at the same depth.
    if (start.kind == JsonToken::StartObject || start.kind == JsonToken::StartArray) {
        // Enter() of the start token pushed a frame that the end token pops: the mark's count includes it.
        if (!_frames.empty() && mark.frames > 0) _frames.pop_back();
    }
    _index = last;
    _current = &tokens[last];
}

const std::string& JsonReader::StringValue() const {
    if (!_current || (_current->kind != JsonToken::String && _current->kind != JsonToken::PropertyName)) {
        FailSerialization(std::string("Unexpected token while reading a string: ") + JsonTokenName(TokenType()));
    }
    return _current->text;
}

std::int64_t JsonReader::Int64Value() const {
    switch (TokenType()) {
    case JsonToken::Integer:
        if (_current->isUnsigned)
            FailSerialization("JSON integer " + std::to_string(_current->unsignedInteger) +
                              " is too large or too small for an Int64");
        return _current->integer;
    case JsonToken::Float: {
        double d = _current->number;
        // 3.0 passes and 3.5 does not. The upper bound is exclusive because 2^63 is one more than
        // an int64 holds and casting it would be undefined. Infinity passes the rounding test and
        // is stopped by the range.
        if (std::nearbyint(d) != d || !(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) {
            FailSerialization("Input string '" + ValueAsText() + "' is not a valid integer");
        }
        return static_cast<std::int64_t>(d);
    }
    case JsonToken::String: {
        std::string_view s = TrimSpaces(_current->text);
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole trimmed text must be consumed: "12abc" stops at the a and fails, as do
        // overflow and empty text.
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
            FailSerialization("Could not convert string to integer: " + _current->text);
        }
        return value;
    }
    default: FailSerialization(std::string("Unexpected token when reading an integer: ") + JsonTokenName(TokenType()));
    }
}

std::uint64_t JsonReader::UInt64Value() const {
    // Only integers above INT64_MAX return here. The rest goes through Int64Value, so 7.0 and " 7
    // " read as 7 here too.
    if (TokenType() == JsonToken::Integer && _current->isUnsigned) return _current->unsignedInteger;
    std::int64_t value = Int64Value();
    if (value < 0)
        FailSerialization("JSON integer " + std::to_string(value) + " is too large or too small for a UInt64");
    return static_cast<std::uint64_t>(value);
}

double JsonReader::DoubleValue() const {
    switch (TokenType()) {
    case JsonToken::Float: return _current->number;
    case JsonToken::Integer:
        return _current->isUnsigned ? static_cast<double>(_current->unsignedInteger)
                                    : static_cast<double>(_current->integer);
    case JsonToken::String: {
        std::string_view s = TrimSpaces(_current->text);
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
        double value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
            FailSerialization("Could not convert string to double: " + _current->text);
        }
        return value;
    }
    default: FailSerialization(std::string("Unexpected token when reading a number: ") + JsonTokenName(TokenType()));
    }
}

bool JsonReader::BoolValue() const {
    switch (TokenType()) {
    case JsonToken::Boolean: return _current->boolean;
    case JsonToken::Integer: return _current->integer != 0;
    case JsonToken::String: {
        std::string_view s = TrimSpaces(_current->text);
        // Only the first letter may vary in case: "true" and "True" pass, "TRUE" fails.
        if (s.size() == 4 && (s[0] == 't' || s[0] == 'T') && s.substr(1) == "rue") return true;
        if (s.size() == 5 && (s[0] == 'f' || s[0] == 'F') && s.substr(1) == "alse") return false;
        FailSerialization("Could not convert string to boolean: " + _current->text);
    }
    default: FailSerialization(std::string("Unexpected token when reading a boolean: ") + JsonTokenName(TokenType()));
    }
}

std::string JsonReader::ValueAsText() const {
    switch (TokenType()) {
    case JsonToken::String:
    case JsonToken::PropertyName: return _current->text;
    case JsonToken::Boolean: return _current->boolean ? "True" : "False";
    case JsonToken::Integer:
        return _current->isUnsigned ? std::to_string(_current->unsignedInteger) : std::to_string(_current->integer);
    case JsonToken::Float: {
        char text[32];
        // Gives the shortest text that reads back to the same double: 0.1 stays 0.1 and 3.0
        // becomes 3. The 32 characters are enough for the longest such text.
        auto [end, ec] = std::to_chars(text, text + sizeof text, _current->number);
        return std::string(text, ec == std::errc() ? end : text);
    }
    default: FailSerialization(std::string("Unexpected token when reading a string: ") + JsonTokenName(TokenType()));
    }
}

// Joins the frames from the outermost inwards. For {"x y":{"b":[1]}} at the 1 the result is ['x
// y'].b[0]. An array with no element reached yet (index -1) and an object with no name read yet
// add nothing.
std::string JsonReader::Path() const {
    std::string path;
    for (const Frame& frame : _frames) {
        if (frame.array) {
            if (frame.index >= 0) {
                path += '[';
                path += std::to_string(frame.index);
                path += ']';
            }
        } else if (frame.name) {
            if (NeedsBrackets(*frame.name)) {
                path += "['" + *frame.name + "']";
            } else {
                if (!path.empty()) path += '.';
                path += *frame.name;
            }
        }
    }
    return path;
}

void JsonReader::Position(int& line, int& position) const {
    line = 0;
    position = 0;
    // With no current token, before the first Read or past the end, the position is the end of the
    // text.
    std::size_t offset = _current ? _current->offset : _buffer.Text().size();
    _buffer.LineAndPosition(offset, line, position);
}

int JsonReader::LineNumber() const {
    int line, position;
    Position(line, position);
    return line;
}

int JsonReader::LinePosition() const {
    int line, position;
    Position(line, position);
    return position;
}

void JsonReader::Rewind(const Mark& mark) {
    const std::vector<JsonTokenRecord>& tokens = _buffer.Tokens();
    if (mark.index >= tokens.size()) return;
    _index = mark.index;
    _current = &tokens[_index];
    _frames.resize(mark.frames);
    // The last kept frame belongs to the marked container, so it goes back to the state Enter gave
    // it and the next element counts as 0 again. Frames further out are not restored, so a
    // look-ahead has to stay within the marked value.
    if (!_frames.empty() && (_current->kind == JsonToken::StartObject || _current->kind == JsonToken::StartArray)) {
        _frames.back().name = nullptr;
        _frames.back().index = -1;
    }
}

void JsonReader::FailSerialization(const std::string& message, std::exception_ptr inner) const {
    int line, position;
    Position(line, position);
    std::string path = Path();
    throw JsonSerializationException(JsonException::FormatMessage(message, path, line, position), path, line, position,
                                     std::move(inner));
}

} // namespace base::json
