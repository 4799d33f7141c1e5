/*
 * The base class decides when the action fires; this class supplies only the function to call.
 */
#pragma once
// Calls one callback once its delay is over.

#include "view/sequencer/ADelayedSequenceAction.h"

#include <cstdint>
#include <functional>

namespace quarnis {

class CallbackSequenceAction : public ADelayedSequenceAction {
public:
    explicit CallbackSequenceAction(std::function<void()> callback) : Callback(std::move(callback)) {}
    CallbackSequenceAction(std::function<void()> callback, float delay)
        : ADelayedSequenceAction(delay), Callback(std::move(callback)) {}
    // The second argument's type selects the wait: 0.5f means seconds, a std::uint16_t means
    // updates. A plain int converts equally well to both and does not compile.
    CallbackSequenceAction(std::function<void()> callback, std::uint16_t frameDelay)
        : ADelayedSequenceAction(frameDelay), Callback(std::move(callback)) {}

    void Dispose() override;
    std::string_view TypeName() const override { return "CallbackSequenceAction"; }

    // May be empty, in which case the action simply completes.
    std::function<void()> Callback;

protected:
    void InvokeAction(bool withCallbacks) override;
};

} // namespace quarnis
