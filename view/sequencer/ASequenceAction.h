#pragma once
// The base of every sequencer action: state flags, time scales, delays, identifiers and the five
// callbacks. Actions are shared: the container that holds one keeps it alive, and an action keeps
// itself alive while it raises its own callbacks, so a listener that drops the last holder is safe.

#include "view/sequencer/ISequenceAction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class Sequence;

class ASequenceAction : public ISequenceAction, public std::enable_shared_from_this<ASequenceAction> {
public:
    ASequenceAction() = default;
    ASequenceAction(const ASequenceAction&) = delete;
    ASequenceAction& operator=(const ASequenceAction&) = delete;

    int ID() const override { return _id; }
    void SetID(int id) override { _id = id; }
    const std::string& StringID() const override { return _stringID; }
    void SetStringID(std::string id) override { _stringID = std::move(id); }
    const void* ObjectID() const override { return _objectID; }
    void SetObjectID(const void* id) override { _objectID = id; }

    bool IsPlaying() const override { return _isPlaying; }
    bool IsPaused() const override { return _isPaused; }
    bool IsCompleted() const override { return _isCompleted; }
    bool IsActive() const override { return _active; }

    float Delay() const override { return _delay; }
    void SetDelay(float seconds) override;
    float RemainingDelay() const override { return _remainingDelay; }
    std::uint16_t FrameDelay() const { return _frameDelay; }
    void SetFrameDelay(std::uint16_t frames);
    std::uint16_t RemainingFrameDelay() const { return _remainingFrameDelay; }

    SequenceCallback& OnPlay() override { return _onPlay; }
    SequenceCallback& OnPause() override { return _onPause; }
    SequenceCallback& OnComplete() override { return _onComplete; }
    SequenceCallback& OnKill() override { return _onKill; }
    SequenceCallback& OnDisposed() override { return _onDisposed; }
    void ClearCallbacks();

    float TimeScale() const override { return _timeScale; }
    float ParentTimeScale() const { return _parentTimeScale; }
    void SetParentTimeScale(float scale);
    float LocalTimeScale() const override { return _localTimeScale; }
    void SetLocalTimeScale(float scale) override;

    Sequence* ParentSequence() const { return _parentSequence; }
    void SetParentSequence(Sequence* parent) { _parentSequence = parent; }

    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks) override;
    void Kill(bool complete) override;
    // Re-arms the action for reuse. False when it was still active (it stays where it is); true when it
    // had been disposed, and the caller must add it to a container again.
    virtual bool Reset(float delay, bool completeActiveTween, bool withCallbacks);
    void Dispose() override;

    // Update, with an exception logged once (naming the track path and ids) and the action killed, so
    // that its container goes on without it. False when the update failed.
    bool TryUpdate(float parentDeltaTime);

    // The names from the outermost sequence down to this action.
    std::vector<std::string> GetTrackPath() const;
    std::string PrintTrackPath(char divider = '.', std::string_view nullValueAs = "null") const;
    virtual std::string PrintIDs() const;

    // The class name shown in track paths and ids.
    virtual std::string_view TypeName() const { return "ASequenceAction"; }

protected:
    virtual void OnTimeScaleChanged() {}
    // Waits out the time delay, then the frame delay; true while still waiting. The update that takes
    // the time delay to 0 or below still waits, and its overshoot is not carried over.
    virtual bool ConsumeDelay(float deltaTime);
    virtual void DisposeActionOnReset() {}
    virtual void SetAsComplete();
    // The delta after this action's own scale.
    float LocalDelta(float parentDeltaTime) const {
        return _localScaled ? parentDeltaTime * _localTimeScale : parentDeltaTime;
    }
    void SetActive(bool active) { _active = active; }
    void ClearStateFlags() { _isPlaying = _isPaused = _isCompleted = false; }
    // Something new was added: a completed sequence runs again.
    void ClearCompleted() { _isCompleted = false; }

private:
    void RecomputeTimeScale();

    int _id = 0;
    std::string _stringID;
    const void* _objectID = nullptr;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isCompleted = false;
    float _timeScale = 1.0f;
    float _parentTimeScale = 1.0f;
    float _localTimeScale = 1.0f;
    float _delay = 0.0f;
    float _remainingDelay = 0.0f;
    std::uint16_t _frameDelay = 0;
    std::uint16_t _remainingFrameDelay = 0;
    SequenceCallback _onPlay;
    SequenceCallback _onPause;
    SequenceCallback _onComplete;
    SequenceCallback _onKill;
    SequenceCallback _onDisposed;
    Sequence* _parentSequence = nullptr;
    bool _active = true;
    bool _scaled = false;
    bool _localScaled = false;
};

} // namespace quarnis
