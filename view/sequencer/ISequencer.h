#pragma once
// A scheduler that advances a main sequence and a list of immediate actions once per frame.

#include <memory>
#include <string>

namespace quarnis {

class ISequenceAction;

class ISequencer {
public:
    virtual ~ISequencer() = default;

    virtual int ID() const = 0;
    virtual void SetID(int id) = 0;
    virtual const std::string& StringID() const = 0;
    virtual void SetStringID(std::string id) = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    // Runs the action beside the main sequence; an action already in the list is not added again.
    virtual void AddSingleImmediate(const std::shared_ptr<ISequenceAction>& action) = 0;
    // Takes it out of that list without disposing it.
    virtual void RemoveSingleImmediate(const ISequenceAction& action) = 0;
    virtual void Pause(bool pause) = 0;
};

} // namespace quarnis
