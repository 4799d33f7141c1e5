#pragma once
// Writes JSON text into a string: compact, or indented by two spaces per level. Numbers are written in
// the invariant form: integers in decimal, doubles and floats as the shortest text that reads back to the
// same value ("0.1", "1.0", "1e+300"); NaN and the infinities as the strings "NaN", "Infinity",
// "-Infinity", which the reader accepts for numbers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base::json {

enum class Formatting { None, Indented };

class JsonWriter {
public:
    explicit JsonWriter(std::string& out, Formatting formatting = Formatting::None)
        : _out(out), _formatting(formatting) {}

    Formatting GetFormatting() const { return _formatting; }

    void WriteStartObject();
    void WriteEndObject();
    void WriteStartArray();
    void WriteEndArray();
    void WritePropertyName(std::string_view name);
    void WriteNull();
    void WriteValue(bool value);
    void WriteValue(std::int64_t value);
    void WriteValue(std::uint64_t value);
    void WriteValue(int value) { WriteValue(static_cast<std::int64_t>(value)); }
    void WriteValue(double value);
    void WriteValue(float value);
    void WriteValue(std::string_view value);
    void WriteValue(const char* value) { WriteValue(std::string_view(value)); }
    // Text that is already JSON (e.g. a nested document); written as one value.
    void WriteRawValue(std::string_view json);

    int Depth() const { return static_cast<int>(_levels.size()); }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();
    void WriteString(std::string_view text);

    std::string& _out;
    Formatting _formatting;
    std::vector<bool> _levels; // per open container: has it an element yet
    bool _afterName = false;
};

} // namespace base::json
