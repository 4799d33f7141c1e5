#pragma once
// The settings of a JsonSerializer. The defaults: no type names, missing
// members ignored, compact output, a reading depth limit of 64, the default binder, no converters and
// no error handler.

#include "base/json/DefaultSerializationBinder.h"
#include "base/json/JsonConverterCollection.h"
#include "base/json/JsonErrorContext.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"

#include <functional>
#include <memory>

namespace base::json {

// None: "$type" is never written and ignored when read. Auto: written where the run-time type differs
// from the declared type (never on the root), read when it is the first member of its object.
enum class TypeNameHandling { None, Auto };
enum class MissingMemberHandling { Ignore, Error };

struct JsonSerializerSettings {
    TypeNameHandling TypeNames = TypeNameHandling::None;
    MissingMemberHandling MissingMembers = MissingMemberHandling::Ignore;
    Formatting Format = Formatting::None;
    int MaxDepth = JsonReader::DefaultMaxDepth;
    std::shared_ptr<ISerializationBinder> Binder = std::make_shared<DefaultSerializationBinder>();
    JsonConverterCollection Converters;
    std::function<void(JsonErrorEventArgs&)> Error;
};

} // namespace base::json
