#pragma once
// How a run ended, as the run service's RunFinished tells it.

namespace quarnis {

enum class RunResultType { Completed = 0, Died = 1, Surrender = 2, Disconnect = 3, Error = 4 };

} // namespace quarnis
