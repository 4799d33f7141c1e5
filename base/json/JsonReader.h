#pragma once
// A pull reader over one JSON text: Read() moves to the next token; the current token's value, member
// path ("a.b[2].c"), depth and text position are available at every step. Converters receive a reader
// standing on the first token of their value and leave it on the value's last token.

#include "base/json/JsonToken.h"
#include "base/json/JsonTokenBuffer.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace base::json {

class JsonReader {
public:
    static constexpr int DefaultMaxDepth = 64;

    // The text must outlive the reader.
    explicit JsonReader(std::string_view text, int maxDepth = DefaultMaxDepth);

    // Moves to the next token; false at the end of the text. Throws JsonReaderException on reaching
    // the point where the text is malformed or nested too deeply.
    bool Read();
    JsonToken TokenType() const { return _current ? _current->kind : JsonToken::None; }

    // The current token's value; each throws JsonSerializationException (with path and position) when the
    // token cannot be read as the asked kind. Numbers are also read from numeric strings (invariant
    // culture), so numbers stored as text still read.
    const std::string& StringValue() const; // String or PropertyName
    std::int64_t Int64Value() const;
    std::uint64_t UInt64Value() const;
    double DoubleValue() const;
    bool BoolValue() const;
    // Text of a primitive token as a member of type string reads it ("True"/"False" for booleans).
    std::string ValueAsText() const;

    // On a start token, moves to its end token; on any other token, stays.
    void Skip();

    std::string Path() const;
    int Depth() const { return static_cast<int>(_frames.size()); }
    int LineNumber() const;
    int LinePosition() const;

    // Failures at the current position.
    [[noreturn]] void FailSerialization(const std::string& message, std::exception_ptr inner = nullptr) const;

    // Where a value begins, so that an error inside it can be recovered from by skipping the rest of it.
    struct Mark {
        std::size_t index;
        std::size_t frames;
    };
    Mark MarkValue() const { return {_index, _frames.size()}; }
    void RecoverTo(const Mark& mark);
    // Back to exactly where the mark was taken (for looking ahead within a value).
    void Rewind(const Mark& mark);

private:
    struct Frame {
        bool array;
        int index;
        const std::string* name;
    };
    void Position(int& line, int& position) const;
    void Enter(const JsonTokenRecord& token);

    JsonTokenBuffer _buffer;
    std::size_t _index = 0;
    const JsonTokenRecord* _current = nullptr;
    std::vector<Frame> _frames;
};

} // namespace base::json
