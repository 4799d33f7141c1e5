#pragma once
// The binder's error is the JSON library's own, so that the save storages' error handler (which looks
// for it among a failure's inner errors) recognises it whichever binder raised it.

#include "base/json/JsonSerializationBinderException.h"

namespace quarnis::Vanto::Serialization {

using JsonSerializationBinderException = base::json::JsonSerializationBinderException;

} // namespace quarnis::Vanto::Serialization
