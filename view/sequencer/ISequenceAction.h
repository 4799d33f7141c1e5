/*
 * Gives sequences and sequencers one interface to drive timed work of different kinds, covering
 * identity, state, delay, time scale and callbacks. The holder calls Update with its own delta,
 * reads the state afterwards to decide whether to drop the action, and listeners receive the
 * action itself.
 */
#pragma once
// A unit of timed work advanced by its container once per frame: it waits out a delay, plays, may be
// paused, completes and is finally disposed.

#include "base/runtime/CallbackList.h"

#include <string>

namespace quarnis {

class ISequenceAction;
using SequenceCallback = base::runtime::CallbackList<void(ISequenceAction&)>;

class ISequenceAction {
public:
    virtual ~ISequenceAction() = default;

    virtual int ID() const = 0;
    virtual void SetID(int id) = 0;
    virtual const std::string& StringID() const = 0;
    virtual void SetStringID(std::string id) = 0;
    virtual const void* ObjectID() const = 0;
    virtual void SetObjectID(const void* id) = 0;

    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsActive() const = 0;

    virtual float Delay() const = 0;
    virtual void SetDelay(float seconds) = 0;
    virtual float RemainingDelay() const = 0;

    virtual SequenceCallback& OnPlay() = 0;
    virtual SequenceCallback& OnPause() = 0;
    virtual SequenceCallback& OnComplete() = 0;
    virtual SequenceCallback& OnKill() = 0;
    // A Sequence hooks in here to let go of an action or track that is disposed from elsewhere.
    virtual SequenceCallback& OnDisposed() = 0;

    virtual float TimeScale() const = 0;
    virtual float LocalTimeScale() const = 0;
    virtual void SetLocalTimeScale(float scale) = 0;

    // The delta is in the parent's time; an implementation applies its own scale to it before use.
    virtual void Update(float parentDeltaTime) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Complete(bool withCallbacks) = 0;
    virtual void Kill(bool complete) = 0;
    virtual void Dispose() = 0;
};

} // namespace quarnis
