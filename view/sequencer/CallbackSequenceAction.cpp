/*
 * Calls the stored function unless completed without callbacks, and lets go of it on Dispose.
 */
#include "view/sequencer/CallbackSequenceAction.h"

namespace quarnis {

void CallbackSequenceAction::InvokeAction(bool withCallbacks) {
    if (withCallbacks && Callback) Callback();
}

void CallbackSequenceAction::Dispose() {
    Callback = nullptr;
    ADelayedSequenceAction::Dispose();
}

} // namespace quarnis
