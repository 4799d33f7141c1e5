/*
 * Holds the state shared by sequencer actions and moves it from waiting through playing to
 * completed and disposed. A container drives it through TryUpdate; subclasses use ConsumeDelay and
 * LocalDelta in their Update and end with SetAsComplete. Kill ends in Dispose, which makes the
 * action inactive until Reset arms it again. Methods that raise callbacks first lock a shared
 * pointer to the action, and set their state flags before the call so that listeners see the new
 * state.
 */
#include "view/sequencer/ASequenceAction.h"

#include "view/sequencer/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace quarnis {

void ASequenceAction::SetDelay(float seconds) {
    _delay = seconds;
    // Also restarts the wait: setting 2 seconds when 0.5 remain waits the full 2 again.
    _remainingDelay = seconds;
}

void ASequenceAction::SetFrameDelay(std::uint16_t frames) {
    _frameDelay = frames;
    _remainingFrameDelay = frames;
}

void ASequenceAction::ClearCallbacks() {
    _onPlay.Clear();
    _onPause.Clear();
    _onComplete.Clear();
    _onKill.Clear();
    _onDisposed.Clear();
}

void ASequenceAction::SetParentTimeScale(float scale) {
    _parentTimeScale = scale;
    RecomputeTimeScale();
}

void ASequenceAction::SetLocalTimeScale(float scale) {
    _localTimeScale = scale;
    RecomputeTimeScale();
}

void ASequenceAction::RecomputeTimeScale() {
    _timeScale = _parentTimeScale * _localTimeScale;
    _scaled = _timeScale != 1.0f;
    // Kept apart from _scaled because LocalDelta applies only the local scale. With parent 2 and
    // local 0.5 the product is 1, so _scaled is false, yet LocalDelta must still halve the delta.
    _localScaled = _localTimeScale != 1.0f;
    OnTimeScaleChanged();
}

void ASequenceAction::Play() {
    const auto keep = weak_from_this().lock();
    _isPaused = false;
    // A completed action does not start again or raise OnPlay; it has to be reset first.
    if (_isCompleted) return;
    _isPlaying = true;
    _onPlay.Invoke(*this);
}

void ASequenceAction::Pause() {
    const auto keep = weak_from_this().lock();
    _isPlaying = false;
    _isPaused = true;
    _onPause.Invoke(*this);
}

void ASequenceAction::Complete(bool /*withCallbacks*/) {
    if (!_isCompleted) SetAsComplete();
}

void ASequenceAction::SetAsComplete() {
    const auto keep = weak_from_this().lock();
    _isCompleted = true;
    _isPlaying = false;
    _isPaused = false;
    _onComplete.Invoke(*this);
}

void ASequenceAction::Kill(bool complete) {
    // Dispose clears _active, so killing an action that is already disposed raises nothing.
    if (!_active) return;
    const auto keep = weak_from_this().lock();
    _isPlaying = false;
    _isPaused = false;
    _onKill.Invoke(*this);
    // Completing before Dispose lets OnComplete listeners hear it, after OnKill, while the
    // callbacks are still in place.
    if (complete) Complete(true);
    Dispose();
}

bool ASequenceAction::Reset(float delay, bool completeActiveTween, bool withCallbacks) {
    bool wasDisposed = true;
    if (_active) {
        wasDisposed = false;
        if (completeActiveTween && !_isCompleted) {
            Complete(withCallbacks);
        } else {
            DisposeActionOnReset();
        }
    }
    // Cleared only after the old run has ended, so its listeners still hear a completion asked for
    // above. Listeners for the next run must be added after Reset.
    ClearCallbacks();
    _active = true;
    ClearStateFlags();
    _delay = delay;
    _remainingDelay = delay;
    // The frame delay is not a parameter: an active action set to 3 frames waits 3 again, while a
    // disposed one starts with 0.
    _remainingFrameDelay = _frameDelay;
    return wasDisposed;
}

void ASequenceAction::Dispose() {
    const auto keep = weak_from_this().lock();
    // The container that holds the action takes it out here.
    _onDisposed.Invoke(*this);
    // The parent and object id are cleared after OnDisposed, so its listeners can still read them.
    // The numeric and string ids are kept.
    _parentSequence = nullptr;
    _objectID = nullptr;
    _active = false;
    ClearCallbacks();
    _parentTimeScale = _localTimeScale = _timeScale = 1.0f;
    _scaled = _localScaled = false;
    _delay = _remainingDelay = 0.0f;
    _frameDelay = _remainingFrameDelay = 0;
}

bool ASequenceAction::TryUpdate(float parentDeltaTime) {
    try {
        Update(parentDeltaTime);
        return true;
    } catch (const std::exception& e) {
        // Logged before Kill, since Dispose clears the parent and the track path would lose the
        // outer sequences.
        engine::Log::Error("[ASequenceAction] Update of " + PrintTrackPath() + " (" + PrintIDs() +
                           ") failed and the action is killed: " + e.what());
    } catch (...) {
        engine::Log::Error("[ASequenceAction] Update of " + PrintTrackPath() + " (" + PrintIDs() +
                           ") failed and the action is killed");
    }
    // Retried every frame it would fail again and hold up its sequence for good.
    Kill(false);
    return false;
}

// With a delay of 0.5, 2 frames and updates of 0.3, the time left goes to 0.2 and then -0.1, the
// next two updates use up the frames, and the fifth is the first to return false.
bool ASequenceAction::ConsumeDelay(float deltaTime) {
    if (_remainingDelay > 0.0f) {
        _remainingDelay -= deltaTime;
        return true;
    }
    if (_remainingFrameDelay > 0) {
        --_remainingFrameDelay;
        return true;
    }
    return false;
}

std::vector<std::string> ASequenceAction::GetTrackPath() const {
    std::vector<std::string> path;
    // Walks up through the parents and is reversed afterwards; an action without a string id
    // appears as its type name in brackets.
    for (const ASequenceAction* a = this; a != nullptr; a = a->_parentSequence) {
        path.push_back(a->_stringID.empty() ? std::string("[").append(a->TypeName()).append("]") : a->_stringID);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::string ASequenceAction::PrintTrackPath(char divider, std::string_view nullValueAs) const {
    std::string text;
    const auto path = GetTrackPath();
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) text += divider;
        text += path[i].empty() ? std::string(nullValueAs) : path[i];
    }
    return text;
}

std::string ASequenceAction::PrintIDs() const {
    std::string objectName = "null";
    // The object id is an untyped pointer, so the text tells only whether one is set.
    if (_objectID != nullptr) objectName = "object";
    return "ID:" + std::to_string(_id) + ", S_ID:" + _stringID + ", O_ID:" + objectName;
}

} // namespace quarnis
