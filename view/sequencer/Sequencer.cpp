#include "view/sequencer/Sequencer.h"

#include "view/sequencer/ASequenceAction.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace quarnis {

Sequencer::Sequencer() : MainSequence(Sequence::GetSequence()) {
    // Room for the usual few immediate actions, so that adding them later does not allocate.
    _immediateActions.reserve(16);
}

void Sequencer::AddSingleImmediate(const std::shared_ptr<ISequenceAction>& action) {
    // An action in the list twice would be updated twice per frame, its delay at double speed.
    if (!action || ContainsImmediate(*action)) return;
    _immediateActions.push_back(action);
}

void Sequencer::RemoveSingleImmediate(const ISequenceAction& action) {
    const auto found = std::find_if(_immediateActions.begin(), _immediateActions.end(),
                                    [&action](const auto& held) { return held.get() == &action; });
    if (found != _immediateActions.end()) _immediateActions.erase(found);
}

bool Sequencer::ContainsImmediate(const ISequenceAction& action) const {
    return std::any_of(_immediateActions.begin(), _immediateActions.end(),
                       [&action](const auto& held) { return held.get() == &action; });
}

void Sequencer::Pause(bool pause) {
    if (pause && !IsPaused()) {
        Pause();
    } else if (!pause && IsPaused()) {
        Play();
    }
}

void Sequencer::Pause() {
    MainSequence->Pause();
    for (std::size_t i = _immediateActions.size(); i-- > 0;) {
        if (i >= _immediateActions.size()) continue;
        const auto action = _immediateActions[i];
        if (!action->IsCompleted()) action->Pause();
    }
}

void Sequencer::Play() {
    MainSequence->Play();
    for (std::size_t i = _immediateActions.size(); i-- > 0;) {
        if (i >= _immediateActions.size()) continue;
        const auto action = _immediateActions[i];
        if (!action->IsCompleted()) action->Play();
    }
}

void Sequencer::Update() {
    const float delta = engine::Time::DeltaTime();
    const float scale = MainSequence->LocalTimeScale();
    MainSequence->Update(delta);
    if (MainSequence->IsPaused()) return;
    UpdateImmediate(delta * scale);
}

void Sequencer::UpdateImmediate(float deltaTime) {
    // Walked from the last to the first, so that an action added during the walk waits for the next
    // frame. An action found inactive is dropped and ends the pass: those before it run next frame.
    // One that fails is logged and killed, and the walk goes on without it.
    for (std::size_t i = _immediateActions.size(); i-- > 0;) {
        if (i >= _immediateActions.size()) {
            // An update took actions out of the list: go on from its new end.
            i = _immediateActions.size();
            continue;
        }
        const std::shared_ptr<ISequenceAction> action = _immediateActions[i];
        if (!action->IsActive()) {
            _immediateActions.erase(_immediateActions.begin() + static_cast<std::ptrdiff_t>(i));
            action->Dispose();
            return;
        }
        if (!action->IsCompleted()) {
            try {
                action->Update(deltaTime);
            } catch (const std::exception& e) {
                const auto* named = dynamic_cast<const ASequenceAction*>(action.get());
                engine::Log::Error("[Sequencer] Update of the immediate action " +
                                   (named ? named->PrintTrackPath() + " (" + named->PrintIDs() + ")" : "") +
                                   " failed and the action is killed: " + e.what());
                action->Kill(false);
            }
        }
        if (!action->IsActive() || action->IsCompleted()) {
            RemoveSingleImmediate(*action);
            if (action->IsActive()) action->Dispose();
        }
    }
}

void Sequencer::Dispose() { MainSequence->Dispose(); }

void Sequencer::Append(const SequenceActionPtr& action, std::string_view track) { MainSequence->Append(action, track); }
void Sequencer::Append(const std::vector<SequenceActionPtr>& actions, std::string_view track) {
    MainSequence->Append(actions, track);
}
void Sequencer::Prepend(const SequenceActionPtr& action, std::string_view track, bool afterPlayingAction) {
    MainSequence->Prepend(action, track, afterPlayingAction);
}
void Sequencer::Prepend(const std::vector<SequenceActionPtr>& actions, std::string_view track,
                        bool afterPlayingAction) {
    MainSequence->Prepend(actions, track, afterPlayingAction);
}
bool Sequencer::ContainsTrackSequence(std::string_view track) const {
    return MainSequence->ContainsTrackSequence(track);
}
Sequence* Sequencer::GetTrackSequence(std::string_view track) const { return MainSequence->GetTrackSequence(track); }
ASequenceAction* Sequencer::GetSequenceAction(int id, bool recursive) const {
    return MainSequence->GetSequenceAction(id, recursive);
}
ASequenceAction* Sequencer::GetSequenceAction(std::string_view stringID, bool recursive) const {
    return MainSequence->GetSequenceAction(stringID, recursive);
}
ASequenceAction* Sequencer::GetSequenceAction(const void* objectID, bool recursive) const {
    return MainSequence->GetSequenceAction(objectID, recursive);
}

} // namespace quarnis
