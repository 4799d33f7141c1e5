/*
 * Holds the parts of reading that do not depend on the target's static type; the header's
 * templates call them. TypeNamedFirst looks ahead and steps back, ReadDateTime works on the
 * current token, and HandleError keeps its record in _error between calls for the same error.
 */
#include "base/json/JsonReadContext.h"

namespace base::json {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

const TypeInfo* JsonReadContext::TypeNamedFirst(std::type_index declared) {
    if (_settings.TypeNames == TypeNameHandling::None) return nullptr;
    // Peek: a copy of the reader would copy the tokens, so look ahead and step back with a mark.
    JsonReader::Mark start = _reader.MarkValue();
    if (!_reader.Read() || _reader.TokenType() != JsonToken::PropertyName || _reader.StringValue() != "$type") {
        _reader.Rewind(start);
        return nullptr;
    }
    _reader.Read();
    if (_reader.TokenType() != JsonToken::String) {
        _reader.Rewind(start);
        return nullptr;
    }
    std::string text = _reader.StringValue();
    std::string_view assemblyName, typeName;
    SplitTypeName(text, assemblyName, typeName);
    std::optional<std::type_index> resolved;
    try {
        resolved = _settings.Binder->BindToType(assemblyName, typeName);
    } catch (...) {
        _reader.FailSerialization("Error resolving type specified in JSON '" + text + "'", std::current_exception());
    }
    const TypeInfo* info = TypeCatalogue::Find(*resolved);
    if (!info) _reader.FailSerialization("Type specified in JSON '" + text + "' was not resolved");
    if (!TypeCatalogue::IsAssignableFrom(declared, info->Type())) {
        _reader.FailSerialization("Type specified in JSON '" + text + "' is not compatible with '" +
                                  TypeDisplayName(declared) + "'");
    }
    // Back on the StartObject, so that PopulateObject meets "$type" again as its first member and
    // skips it there.
    _reader.Rewind(start);
    return info;
}

base::runtime::DateTime JsonReadContext::ReadDateTime() {
    const std::string& text = _reader.StringValue();
    base::runtime::DateTime value;
    // Read with its kind, never through this device's zone: a UTC instant at either end of the range
    // would not survive the trip through local time.
    if (!base::runtime::DateTime::TryParseRoundTripKind(text, value)) {
        _reader.FailSerialization("Could not convert string to DateTime: " + text);
    }
    return value;
}

std::string JsonReadContext::ShortTypeName(std::type_index type) {
    if (const TypeInfo* info = TypeCatalogue::Find(type)) return info->Name();
    return TypeDisplayName(type);
}

bool JsonReadContext::HandleError(const void* current, std::type_index type, bool isList) {
    // Works only inside a catch block, where the error in flight is the current exception.
    std::exception_ptr error = std::current_exception();
    // Malformed text is recognised even when another JSON error wraps it, since ContainsError
    // follows the inner errors.
    if (ContainsError<JsonReaderException>(error) || !_settings.Error) return false;
    // The first, innermost call fills the record. As the error moves outward, later calls keep
    // that object and path and change just the current object in args.
    if (!_error) _error = JsonErrorContext{error, current, _reader.Path(), false};
    JsonErrorEventArgs args{current, type, isList, *_error};
    _settings.Error(args);
    if (!_error->Handled) return false;
    _error.reset();
    return true;
}

} // namespace base::json
