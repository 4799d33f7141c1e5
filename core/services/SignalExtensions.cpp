#include "core/services/SignalExtensions.h"

#include "core/services/AGame.h"

namespace quarnis {

void SignalExtensions::DispatchOnEOF(platform::signals::Signal<>& signal) {
    using Signal = platform::signals::Signal<>;
    AGame::AddEOFCallback(AGame::Callback::Bind(&signal, &Signal::Dispatch), &signal);
}

} // namespace quarnis
