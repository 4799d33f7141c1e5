#pragma once
// The error of a type-name binder: a "$type" text that names no type the binder may give.

#include "base/json/JsonException.h"

#include <exception>
#include <string>

namespace base::json {

class JsonSerializationBinderException : public JsonSerializationException {
public:
    JsonSerializationBinderException() : JsonSerializationException("") {}
    explicit JsonSerializationBinderException(const std::string& message) : JsonSerializationException(message) {}
    JsonSerializationBinderException(const std::string& message, std::exception_ptr inner)
        : JsonSerializationException(message, std::move(inner)) {}
};

} // namespace base::json
