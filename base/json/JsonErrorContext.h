#pragma once
// What the error handler is told. An error is offered first to the innermost object being read
// (the original object) and then, while not handled, to each enclosing object in turn (the current
// object). Marking it handled drops the failing list element, dictionary entry or member and reading
// goes on; malformed text (JsonReaderException) cannot be passed over and always ends the read.

#include <exception>
#include <string>
#include <typeindex>

namespace base::json {

struct JsonErrorContext {
    std::exception_ptr Error;
    const void* OriginalObject = nullptr;
    std::string Path;
    bool Handled = false;
};

struct JsonErrorEventArgs {
    const void* CurrentObject;
    std::type_index CurrentObjectType;
    // The current object is a list (std::vector), so a failing element can be dropped.
    bool CurrentObjectIsList;
    JsonErrorContext& ErrorContext;
};

} // namespace base::json
