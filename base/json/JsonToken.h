#pragma once
// The kinds of token a JsonReader stands on.

namespace base::json {

enum class JsonToken {
    None,
    StartObject,
    PropertyName,
    EndObject,
    StartArray,
    EndArray,
    String,
    Integer,
    Float,
    Boolean,
    Null,
};

const char* JsonTokenName(JsonToken token);

} // namespace base::json
