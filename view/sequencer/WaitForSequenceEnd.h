#pragma once
// Waits in a deferred routine until a sequencer's main sequence has completed, or, with a track name,
// until that top-level track has completed (a missing track ends the wait at once).

#include "engine/routines/Waits.h"

#include <string>

namespace quarnis {

class ISequencer;

class WaitForSequenceEnd : public engine::CustomWait {
public:
    // A null sequencer is an std::invalid_argument error "ISequencer is null".
    explicit WaitForSequenceEnd(ISequencer* sequencer, std::string track = {});
    bool KeepWaiting() override;

private:
    ISequencer* _sequencer;
    std::string _track;
};

// The same on the registered global sequencer.
class WaitForGlobalSequenceEnd : public WaitForSequenceEnd {
public:
    explicit WaitForGlobalSequenceEnd(std::string track = {});
};

} // namespace quarnis
