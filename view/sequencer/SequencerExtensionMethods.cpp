/*
 * Turns a callback and a delay into a shared CallbackSequenceAction, then hands it to the
 * container's own Append or Prepend.
 */
#include "view/sequencer/SequencerExtensionMethods.h"

#include "view/sequencer/CallbackSequenceAction.h"

#include <memory>

namespace quarnis {

void SequencerExtensionMethods::Append(ISequenceContainer& container, std::function<void()> callback, float delay,
                                       std::string_view track) {
    container.Append(std::make_shared<CallbackSequenceAction>(std::move(callback), delay), track);
}

void SequencerExtensionMethods::Prepend(ISequenceContainer& container, std::function<void()> callback, float delay,
                                        bool afterPlayingAction, std::string_view track) {
    // The container takes the track before the afterPlayingAction flag, the reverse of this
    // method's parameter order.
    container.Prepend(std::make_shared<CallbackSequenceAction>(std::move(callback), delay), track, afterPlayingAction);
}

} // namespace quarnis
