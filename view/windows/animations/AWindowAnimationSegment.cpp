/*
 * Ends an opening or closing for the animation segments by recording the final state and telling
 * the listeners.
 */
#include "view/windows/animations/AWindowAnimationSegment.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowAnimationSegment, "Vanto.Windows.Animations.AWindowAnimationSegment", "Vanto",
                     engine::ScriptBehaviour);

// The state changes before the dispatch, so a listener already reads Opened and may start a
// closing from inside the signal.
void AWindowAnimationSegment::OnOpenAnimationFinished() {
    _windowAnimationState = WindowAnimationState::Opened;
    _openFinished.Dispatch();
}

void AWindowAnimationSegment::OnCloseAnimationFinished() {
    _windowAnimationState = WindowAnimationState::Closed;
    _closeFinished.Dispatch();
}

} // namespace quarnis
