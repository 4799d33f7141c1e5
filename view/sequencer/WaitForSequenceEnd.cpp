/*
 * Polls a sequencer and keeps the routine waiting while its main sequence, or one named track, is
 * not completed. The sequencer is held by raw pointer, so it must outlive the wait.
 */
#include "view/sequencer/WaitForSequenceEnd.h"

#include "view/sequencer/GlobalSequencer.h"

#include "core/services/Services.h"

#include <stdexcept>

namespace quarnis {

WaitForSequenceEnd::WaitForSequenceEnd(ISequencer* sequencer, std::string track)
    : _sequencer(sequencer), _track(std::move(track)) {
    if (_sequencer == nullptr) throw std::invalid_argument("ISequencer is null");
}

bool WaitForSequenceEnd::KeepWaiting() {
    if (_track.empty()) return !_sequencer->IsCompleted();
    const auto* container = dynamic_cast<const ISequenceContainer*>(_sequencer);
    // The track is looked up at each poll; a sequencer that is not a container counts as having no
    // such track.
    const Sequence* track = container != nullptr ? container->GetTrackSequence(_track) : nullptr;
    return track != nullptr && !track->IsCompleted();
}

WaitForGlobalSequenceEnd::WaitForGlobalSequenceEnd(std::string track)
    : WaitForSequenceEnd(Service<IGlobalSequencer>(), std::move(track)) {}

} // namespace quarnis
