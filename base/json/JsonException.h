#pragma once
// Errors of the JSON library. Each carries the member path and the position in the text where it arose
// (line 0 when there is no text, e.g. while writing) and, optionally, the error that caused it.

#include <exception>
#include <stdexcept>
#include <string>

namespace base::json {

class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}
    JsonException(const std::string& message, std::string path, int lineNumber, int linePosition,
                  std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _path(std::move(path)), _lineNumber(lineNumber), _linePosition(linePosition),
          _inner(std::move(inner)) {}

    const std::string& Path() const { return _path; }
    int LineNumber() const { return _lineNumber; }
    int LinePosition() const { return _linePosition; }
    // The error this one wraps, or null.
    const std::exception_ptr& InnerError() const { return _inner; }

    // "message. Path 'a.b', line 1, position 7.": the form the save error handlers and logs expect.
    static std::string FormatMessage(std::string message, const std::string& path, int line, int position);

private:
    std::string _path;
    int _lineNumber = 0;
    int _linePosition = 0;
    std::exception_ptr _inner;
};

// Malformed text: a syntax error, an unexpected end, a nesting deeper than the reader's limit.
class JsonReaderException : public JsonException {
public:
    using JsonException::JsonException;
};

// Text that is well-formed but does not fit the target (wrong token, unknown type, missing member...).
class JsonSerializationException : public JsonException {
public:
    using JsonException::JsonException;
};

// Walks an error and its inner errors; true when one of them is an E.
template <class E>
bool ContainsError(const std::exception_ptr& error) {
    std::exception_ptr current = error;
    for (int depth = 0; current && depth < 32; ++depth) {
        try {
            std::rethrow_exception(current);
        } catch (const E&) {
            return true;
        } catch (const JsonException& e) {
            current = e.InnerError();
        } catch (...) {
            return false;
        }
    }
    return false;
}

} // namespace base::json
