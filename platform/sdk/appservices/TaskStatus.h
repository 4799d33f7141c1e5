#pragma once
// How an asynchronous task of the app-services SDK ended.

namespace platform::sdk::appservices {

enum class TaskStatus { RanToCompletion, Canceled, Faulted };

} // namespace platform::sdk::appservices
