/*
 * Runs a SAX parse over a JSON text and stops at the first string that is the value of the wanted
 * property. The handler carries one flag between callbacks: a key sets or clears it, and the next
 * value either ends the search or uses the flag up. A syntax error is only recorded during the
 * parse; it becomes an exception with line and position once the parser has returned.
 */
#include "base/json/JsonTokenWalk.h"

#include "base/json/JsonException.h"
#include "base/json/JsonTokenBuffer.h"

#include <nlohmann/json.hpp>

namespace base::json {

namespace {

class FirstStringProperty {
public:
    using Json = nlohmann::json;
    explicit FirstStringProperty(std::string_view name) : _name(name) {}

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool string(Json::string_t& value) {
        if (_pending) {
            found = std::move(value);
            return false; // done: stop the walk
        }
        return true;
    }
    bool key(Json::string_t& value) {
        _pending = value == _name;
        return true;
    }
    // A container uses up the flag before its contents arrive, so a search for id in
    // {"id":["x"],"id":"y"} gives "y", not "x".
    bool start_object(std::size_t) { return Value(); }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return Value(); }
    bool end_array() { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        errorPosition = position;
        errorMessage = error.what();
        return false;
    }

    std::optional<std::string> found;
    std::size_t errorPosition = 0;
    std::string errorMessage;

private:
    bool Value() {
        _pending = false;
        return true;
    }
    std::string_view _name;
    bool _pending = false;
};

} // namespace

std::optional<std::string> PreloadStringValue(std::string_view json, std::string_view propertyName) {
    FirstStringProperty walk(propertyName);
    // The two last arguments make text after the root value an error and disallow comments. The
    // result is ignored because stopping on a match and stopping on an error both return false.
    nlohmann::json::sax_parse(json, &walk, nlohmann::json::input_format_t::json, true, false);
    if (!walk.found && !walk.errorMessage.empty()) {
        int line = 0, position = 0;
        JsonTokenBuffer::LineAndPositionIn(json, walk.errorPosition, line, position);
        throw JsonReaderException(JsonException::FormatMessage(walk.errorMessage, "", line, position), "", line,
                                  position);
    }
    return walk.found;
}

} // namespace base::json
