/*
 * Appends JSON text to one output string as the calls arrive, without building a document first.
 * Names, values and opening brackets pass through BeforeValue, which places commas and line breaks
 * from two pieces of state: a stack with one flag per open object or array, telling whether it has
 * an element yet, and a flag saying that a name still awaits its value. Callers must keep document
 * order: a name, then its value, and an end for each start.
 */
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace platform::json {

namespace {

template <class F>
void AppendFloating(std::string& out, F value) {
    // JSON has no literal for NaN or the infinities, so they are written as quoted strings; a
    // reader has to accept those where it expects a number.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char text[40];
    // Gives the shortest text that reads back as the same value of type F. This is why float is
    // not widened first: 0.1f gives 0.1, but as a double it would give 0.10000000149011612.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // The value 3.0 arrives here as 3 and leaves as 3.0, while 1e+30 already has an exponent and
    // stays as it is.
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

// For an array of 1 and 2, Open pushes false; the 1 finds false, writes no comma and sets true;
// the 2 finds true and writes the comma.
void JsonWriter::BeforeValue() {
    // A value after its name needs no separator, since the comma and line break went out before
    // the name.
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
    // Must come before the push, because the separator belongs to the enclosing level, not to the
    // one being opened.
    BeforeValue();
    _out += bracket;
    _levels.push_back(false);
}

void JsonWriter::Close(char bracket) {
    bool hadElements = !_levels.empty() && _levels.back();
    // Popped before the line break so that the closing bracket is indented like the line that
    // opened it. A container without elements closes on the same line.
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
    // Set last: the name has itself gone through BeforeValue, and only the next write is its
    // value.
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
    // The longest 64-bit integer text takes 20 characters, sign included, so the conversion cannot
    // run out of room.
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

void JsonWriter::WriteRawValue(std::string_view json) {
    BeforeValue();
    // The text goes in unchecked and is not indented again, so the caller must pass one complete
    // JSON value.
    _out += json;
}

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[i], or 0 when there is none there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Has to precede the reads below, which would otherwise run past the end when a sequence is
    // cut short.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

} // namespace

// Text that is not well-formed UTF-8 (a name cut in the middle of a character, say) would make the
// whole file unreadable; each byte that starts no valid sequence is written as U+FFFD instead.
void JsonWriter::WriteString(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    _out += '"';
    // Text is copied in runs: this marks the first byte not yet written, and each replacement
    // first flushes what lies before it.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length > 0) {
                // The loop's own increment adds the last step; the whole sequence stays in the
                // current run.
                i += length - 1;
                continue;
            }
            _out.append(text.data() + runStart, i - runStart);
            // Only this one byte is dropped. For E2 82 followed by the letter A, both bytes are
            // replaced in turn and the A is kept.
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
            // Only control characters below 0x20 get here, so two hex digits are enough: 0x1F
            // becomes u001f after the backslash.
            _out += "\\u00";
            _out += hex[c >> 4];
            _out += hex[c & 0xF];
        }
    }
    _out.append(text.data() + runStart, text.size() - runStart);
    _out += '"';
}

} // namespace platform::json
