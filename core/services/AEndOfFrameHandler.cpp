#include "core/services/AEndOfFrameHandler.h"

#include <exception>

namespace quarnis {

AEndOfFrameHandler::~AEndOfFrameHandler() {
    if (!_endOfFrameCallbackEnabled) return;
    _endOfFrameCallbackEnabled = false;
    // Listeners only drop the pointer; none may throw out of a destructor.
    try {
        _onEndOfFrameCallbackChange.Invoke(this, false);
    } catch (...) {
    }
}

void AEndOfFrameHandler::SetEndOfFrameCallbackEnabled(bool enabled) {
    if (_endOfFrameCallbackEnabled == enabled) return;
    _endOfFrameCallbackEnabled = enabled;
    _onEndOfFrameCallbackChange.Invoke(this, enabled);
}

} // namespace quarnis
