/*
 * Runs the whole text once through the nlohmann SAX parser and stores its events as records in one
 * flat list. Records carry the offset just past their token, taken from a mark that the input
 * iterator moves as the parser consumes characters. Start tokens also get the index of their end
 * token, which lets a reader jump over a container. A parse error or too deep nesting ends the
 * list with an error record instead of throwing.
 */
#include "base/json/JsonTokenBuffer.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <iterator>

namespace base::json {

namespace {

// A pointer iterator that publishes how far the lexer has read, so that every token gets its offset.
struct TrackingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Shared by all copies of the iterator: whichever copy advances updates this one place.
    const char** mark = nullptr;

    reference operator*() const { return *at; }
    TrackingIterator& operator++() {
        ++at;
        *mark = at;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const TrackingIterator& other) const { return at == other.at; }
};

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> "syntax error ...".
std::string CleanParseMessage(const std::string& what) {
    std::string::size_type column = what.find("column ");
    std::string::size_type colon = what.find(": ", column == std::string::npos ? 0 : column);
    std::string message = colon == std::string::npos ? what : what.substr(colon + 2);
    if (!message.empty()) message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    return message;
}

} // namespace

class JsonTokenSax {
public:
    using Json = nlohmann::json;

    JsonTokenSax(JsonTokenBuffer& buffer, const char* begin, const char** mark, int maxDepth)
        : _buffer(buffer), _begin(begin), _mark(mark), _maxDepth(maxDepth) {}

    bool null() {
        Push(JsonToken::Null);
        return true;
    }
    bool boolean(bool value) {
        Push(JsonToken::Boolean).boolean = value;
        return true;
    }
    bool number_integer(Json::number_integer_t value) {
        PushNumber(JsonToken::Integer).integer = value;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        JsonTokenRecord& token = PushNumber(JsonToken::Integer);
        token.unsignedInteger = value;
        // Set only above INT64_MAX: 9223372036854775808 sets it, 5 does not. Int64Value refuses
        // such a token and UInt64Value returns it.
        token.isUnsigned = value > static_cast<std::uint64_t>(INT64_MAX);
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        PushNumber(JsonToken::Float).number = value;
        return true;
    }
    bool string(Json::string_t& value) {
        Push(JsonToken::String).text = std::move(value);
        return true;
    }
    bool binary(Json::binary_t&) { return false; } // never produced by JSON text
    bool key(Json::string_t& value) {
        Push(JsonToken::PropertyName).text = std::move(value);
        return true;
    }
    bool start_object(std::size_t) { return Open(JsonToken::StartObject); }
    bool end_object() { return Close(JsonToken::EndObject); }
    bool start_array(std::size_t) { return Open(JsonToken::StartArray); }
    bool end_array() { return Close(JsonToken::EndArray); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        Fail(CleanParseMessage(error.what()), position);
        return false;
    }

    void FailAtEnd(std::string message) { Fail(std::move(message), Offset()); }
    bool Failed() const { return _failed; }

private:
    std::size_t Offset() const { return static_cast<std::size_t>(*_mark - _begin); }
    // The returned reference is good only until the next token is added, since the list may then
    // reallocate.
    JsonTokenRecord& Push(JsonToken kind) {
        JsonTokenRecord& token = _buffer._tokens.emplace_back();
        token.kind = kind;
        token.offset = Offset();
        return token;
    }
    // The lexer reads one character past a number (unless the text ends there); step back over it.
    JsonTokenRecord& PushNumber(JsonToken kind) {
        JsonTokenRecord& token = Push(kind);
        char last = token.offset > 0 ? _begin[token.offset - 1] : '0';
        bool partOfNumber =
            (last >= '0' && last <= '9') || last == '.' || last == 'e' || last == 'E' || last == '+' || last == '-';
        // In {"a":12} the parser has already read the closing brace when 12 arrives, so offset 8
        // goes back to 7. In a bare 12 the last character is a digit and offset 2 stays.
        if (!partOfNumber) --token.offset;
        return token;
    }
    bool Open(JsonToken kind) {
        // With a limit of 2, [[[ fails at the third bracket, as 2 + 1 > 2. Returning false stops
        // the parser.
        if (static_cast<int>(_open.size()) + 1 > _maxDepth) {
            Fail("The reader's MaxDepth of " + std::to_string(_maxDepth) + " has been exceeded", Offset());
            return false;
        }
        // Done before Push, while the list size is still the index the start token is about to
        // get.
        _open.push_back(static_cast<std::uint32_t>(_buffer._tokens.size()));
        Push(kind);
        return true;
    }
    bool Close(JsonToken kind) {
        // The order matters here too: in [5] the size is 2 before the end token is added, so token
        // 0 gets end 2.
        _buffer._tokens[_open.back()].end = static_cast<std::uint32_t>(_buffer._tokens.size());
        _open.pop_back();
        Push(kind);
        return true;
    }
    // Keeps only the first failure and makes it the last token in the list, which RecoverTo relies
    // on. For [1,[2 the start tokens 0 and 2 both get end 4, the index of the error.
    void Fail(std::string message, std::size_t offset) {
        if (_failed) return;
        _failed = true;
        // Unclosed containers end at the error, so skipping one of them lands on the error.
        for (std::uint32_t open : _open) _buffer._tokens[open].end = static_cast<std::uint32_t>(_buffer._tokens.size());
        JsonTokenRecord& token = _buffer._tokens.emplace_back();
        token.isError = true;
        token.text = std::move(message);
        token.offset = offset;
    }

    JsonTokenBuffer& _buffer;
    const char* _begin;
    const char** _mark;
    int _maxDepth;
    std::vector<std::uint32_t> _open;
    bool _failed = false;
};

JsonTokenBuffer::JsonTokenBuffer(std::string_view text, int maxDepth) : _text(text) {
    _tokens.reserve(text.size() / 6 + 4);
    const char* begin = text.data();
    const char* mark = begin;
    JsonTokenSax sax(*this, begin, &mark, maxDepth);
    TrackingIterator first{begin, &mark};
    TrackingIterator last{begin + text.size(), &mark};
    // The true makes further text after the root value an error, and the false does the same for
    // comments. The result can be ignored, as a failure is already in the list.
    nlohmann::json::sax_parse(first, last, &sax, nlohmann::json::input_format_t::json, true, false);
    if (_tokens.empty() && !sax.Failed()) sax.FailAtEnd("Unexpected end when reading JSON");
}

void JsonTokenBuffer::LineAndPositionIn(std::string_view text, std::size_t offset, int& line, int& position) {
    if (offset > text.size()) offset = text.size();
    line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    position = static_cast<int>(offset - lineStart);
}

} // namespace base::json
