/*
 * Appends JSON text to an output string token by token, either compact or indented by two spaces
 * per level. Its state is a stack of open containers, where each entry tells whether that
 * container has an element yet, and a flag that is set between a property name and its value.
 * BeforeValue places commas and line breaks from this state, so it must run before a name, value
 * or opening bracket is appended. The caller keeps starts and ends paired and writes a name before
 * each value in an object.
 */
#include "base/json/JsonWriter.h"

#include "base/runtime/Utf8.h"

#include <charconv>
#include <cmath>

namespace base::json {

namespace {

// JSON has no literal for NaN or the infinities, so they become strings. Being a template keeps
// float apart from double: 0.1f is written as 0.1, not with the extra digits of its double value.
// A result such as "3" becomes "3.0", while "1e+30" stays as it is.
template <class F>
void AppendFloating(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char text[40];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    std::string_view written(text, static_cast<std::size_t>(end - text));
    out += written;
    // Integral values keep a fraction so that they read back as floating point.
    if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}

} // namespace

void JsonWriter::NewLine() {
    _out += '\n';
    _out.append(_levels.size() * 2, ' ');
}

// In [1,2] the 1 finds the entry false, writes no comma and sets it; the 2 finds it true and
// writes the comma. A value after a name skips all this, since the name has already done it.
void JsonWriter::BeforeValue() {
    if (_afterName) {
        _afterName = false;
        return;
    }
    if (_levels.empty()) return;
    if (_levels.back()) _out += ',';
    _levels.back() = true;
    if (_formatting == Formatting::Indented) NewLine();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    _out += bracket;
    // Pushed after BeforeValue, which has to work on the parent's entry.
    _levels.push_back(false);
}

void JsonWriter::Close(char bracket) {
    bool hadElements = !_levels.empty() && _levels.back();
    // Popped before the line break so that the closing bracket lines up with the parent's level.
    // An empty container stays on one line as {} or [].
    if (!_levels.empty()) _levels.pop_back();
    if (hadElements && _formatting == Formatting::Indented) NewLine();
    _out += bracket;
}

void JsonWriter::WriteStartObject() { Open('{'); }
void JsonWriter::WriteEndObject() { Close('}'); }
void JsonWriter::WriteStartArray() { Open('['); }
void JsonWriter::WriteEndArray() { Close(']'); }

void JsonWriter::WritePropertyName(std::string_view name) {
    BeforeValue();
    WriteString(name);
    _out += _formatting == Formatting::Indented ? ": " : ":";
    // Set last, because BeforeValue above would take it for a name still waiting for its value.
    _afterName = true;
}

void JsonWriter::WriteNull() {
    BeforeValue();
    _out += "null";
}

void JsonWriter::WriteValue(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::WriteValue(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit values, signed or unsigned, take 20 characters.
    char text[24];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    _out.append(text, end);
}

void JsonWriter::WriteValue(std::uint64_t value) {
    BeforeValue();
    char text[24];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    _out.append(text, end);
}

void JsonWriter::WriteValue(double value) {
    BeforeValue();
    AppendFloating(_out, value);
}

void JsonWriter::WriteValue(float value) {
    BeforeValue();
    AppendFloating(_out, value);
}

void JsonWriter::WriteValue(std::string_view value) {
    BeforeValue();
    WriteString(value);
}

// The text is inserted as it stands, so it must be one complete JSON value.
void JsonWriter::WriteRawValue(std::string_view json) {
    BeforeValue();
    _out += json;
}

// Text that is not well-formed UTF-8 (a name cut in the middle of a character, say) would make the
// whole file unreadable; each byte that starts no valid sequence is written as U+FFFD instead.
void JsonWriter::WriteString(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    _out += '"';
    // Start of the bytes not copied yet. Plain characters are appended as whole runs, and only an
    // escape or replacement ends a run.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = base::runtime::Utf8SequenceLength(text, i);
            if (length > 0) {
                // The loop adds the last step itself: a three-byte sequence moves the index by 2
                // here and by 1 there.
                i += length - 1;
                continue;
            }
            _out.append(text.data() + runStart, i - runStart);
            runStart = i + 1;
            _out += "\xEF\xBF\xBD";
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        _out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"': _out += "\\\""; break;
        case '\\': _out += "\\\\"; break;
        case '\n': _out += "\\n"; break;
        case '\r': _out += "\\r"; break;
        case '\t': _out += "\\t"; break;
        case '\b': _out += "\\b"; break;
        case '\f': _out += "\\f"; break;
        default:
            _out += "\\u00";
            _out += hex[c >> 4];
            _out += hex[c & 0xF];
        }
    }
    _out.append(text.data() + runStart, text.size() - runStart);
    _out += '"';
}

} // namespace base::json
