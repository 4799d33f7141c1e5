#pragma once
// An action that does its work in one go once its delay is over (also while paused).

#include "view/sequencer/ASequenceAction.h"

#include <cstdint>

namespace quarnis {

class ADelayedSequenceAction : public ASequenceAction {
public:
    ADelayedSequenceAction() = default;
    explicit ADelayedSequenceAction(float delay) { SetDelay(delay); }
    explicit ADelayedSequenceAction(std::uint16_t frameDelay) { SetFrameDelay(frameDelay); }

    void Update(float parentDeltaTime) override;
    void Complete(bool withCallbacks) override;
    std::string_view TypeName() const override { return "ADelayedSequenceAction"; }

protected:
    virtual void InvokeAction(bool withCallbacks) = 0;
};

} // namespace quarnis
