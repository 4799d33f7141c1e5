/*
 * Advances a list of actions and a map of named tracks, and completes once both are empty. Update
 * scales the parent's delta, waits out the delay, starts the sequence, then runs the list serially
 * or in parallel and the tracks after it. Adopt and TrackFor hook the disposal of each child, so
 * that one disposed elsewhere leaves its container by itself. Because callbacks can change those
 * containers, the walks that update, complete or kill children work on copies, fetch the front
 * anew or keep a corrected index.
 */
#include "view/sequencer/Sequence.h"

#include "core/data/TempList.h"

#include <algorithm>

namespace quarnis {

namespace {
using Delegate = base::runtime::Delegate<void(ISequenceAction&)>;
using TrackList = TempList<std::shared_ptr<Sequence>>;
using ActionList = TempList<SequenceActionPtr>;
} // namespace

void Sequence::Update(float parentDeltaTime) {
    if (IsPaused() || IsCompleted()) return;
    // Holds the sequence alive if a callback drops its last owner during the update. The lock
    // gives null instead of throwing when no shared_ptr owns the sequence.
    const auto keep = weak_from_this().lock();
    const float delta = LocalDelta(parentDeltaTime);
    if (ConsumeDelay(delta)) return;
    if (!IsPlaying()) {
        // The children get a zero delta in the update in which their sequence starts.
        Play();
        // Goes through Update once more, now playing, so an empty sequence completes in the update
        // in which it starts.
        TryUpdate(0.0f);
        return;
    }

    if (!RunActionsInParallel) {
        // One action at a time; the next starts in the update in which its predecessor completes, with
        // the same delta. An action killed by a failed update is already gone and the next one runs.
        while (!Actions.empty()) {
            // A copy of the pointer, since the update may take the action out of the list and
            // release it there.
            const SequenceActionPtr first = Actions.front();
            if (!first->IsActive()) {
                Actions.erase(Actions.begin());
                continue;
            }
            if (!first->IsCompleted()) {
                // With a delta of 0.1, an action that has 0.03 left completes and its successor
                // still gets the full 0.1, not the remaining 0.07.
                first->TryUpdate(delta);
                if (!first->IsActive()) continue;
                if (!first->IsCompleted()) break;
            }
            // Unhooked before Dispose, so the disposal does not call back into this list. If the
            // update has already taken the action out, Dispose still runs.
            RemoveAction(*first, false);
            first->Dispose();
        }
    } else {
        // The index moves on before the action's update; an action removed below it (itself included,
        // when it is disposed) steps it back by one, so that nothing is skipped or updated twice.
        _currentUpdateIndex = 0;
        while (_currentUpdateIndex < static_cast<int>(Actions.size())) {
            const SequenceActionPtr action = Actions[static_cast<std::size_t>(_currentUpdateIndex)];
            if (!action->IsActive()) {
                // The index stays put, because the next action slides into the freed place.
                Actions.erase(Actions.begin() + _currentUpdateIndex);
                continue;
            }
            ++_currentUpdateIndex;
            if (!action->IsCompleted()) action->TryUpdate(delta);
            // Disposal calls HandleActionDisposed, which removes the action and steps the index
            // back. An action that was killed in its update is inactive by now and is not disposed
            // again.
            if (action->IsActive() && action->IsCompleted()) action->Dispose();
        }
        // A negative index tells RemoveAction that no parallel walk is running.
        _currentUpdateIndex = -1;
    }

    if (!_trackSequences.empty()) {
        // The tracks are walked on a copy, so that an update adding or removing tracks changes nothing
        // under the walk; the finished ones leave the map after it.
        const auto tracks = TrackList::Get();
        for (const auto& entry : _trackSequences) tracks->Add(entry.second);
        for (const auto& track : tracks->Items()) {
            if (track->IsActive() && !track->IsCompleted()) track->TryUpdate(delta);
        }
        for (const auto& track : tracks->Items()) {
            if (track->IsActive() && !track->IsCompleted()) continue;
            // TrackFor gives a track its map key as string id, and this lookup relies on the two
            // staying equal.
            const auto found = _trackSequences.find(track->StringID());
            // The name may belong to a new track by now, so the entry is erased only if it still
            // holds this one.
            if (found != _trackSequences.end() && found->second == track) {
                track->OnDisposed().Remove(Delegate::Bind(this, &Sequence::HandleTrackDisposed));
                _trackSequences.erase(found);
            }
            if (track->IsActive()) track->Dispose();
        }
    }

    // Both containers are looked at only now, so work added by a callback during this update keeps
    // the sequence running.
    if (_trackSequences.empty() && Actions.empty() && IsPlaying()) SetAsComplete();
}

void Sequence::Play() {
    ASequenceAction::Play();
    // Only the first action: the others start from their own updates.
    if (!Actions.empty()) Actions.front()->Play();
    const auto tracks = TrackList::Get();
    for (const auto& entry : _trackSequences) tracks->Add(entry.second);
    for (const auto& track : tracks->Items()) track->Play();
}

// Pausing the first action alone is enough to stop the list, even a parallel one: Update returns
// early while the sequence is paused, so the other children get no time.
void Sequence::Pause() {
    ASequenceAction::Pause();
    if (!Actions.empty()) Actions.front()->Pause();
    const auto tracks = TrackList::Get();
    for (const auto& entry : _trackSequences) tracks->Add(entry.second);
    for (const auto& track : tracks->Items()) track->Pause();
}

void Sequence::Complete(bool withCallbacks) {
    {
        const auto actions = ActionList::Get();
        for (const auto& action : Actions) actions->Add(action);
        // An action that an earlier completion removed from the list is still completed, because
        // the copy holds it.
        for (const auto& action : actions->Items()) action->Complete(withCallbacks);
        const auto tracks = TrackList::Get();
        for (const auto& entry : _trackSequences) tracks->Add(entry.second);
        for (const auto& track : tracks->Items()) track->Complete(withCallbacks);
    }
    // Clears out the completed children and completes this sequence.
    TryUpdate(0.0f);
}

void Sequence::Kill(bool complete) {
    // Makes a second Kill do nothing, including one that arrives from a callback after the
    // sequence became inactive.
    if (!IsActive()) return;
    const auto keep = weak_from_this().lock();
    {
        // Each killed child leaves the list or the map, so the walk goes over copies.
        const auto actions = ActionList::Get();
        for (const auto& action : Actions) actions->Add(action);
        for (const auto& action : actions->Items()) action->Kill(complete);
        const auto tracks = TrackList::Get();
        for (const auto& entry : _trackSequences) tracks->Add(entry.second);
        for (const auto& track : tracks->Items()) track->Kill(complete);
    }
    // The sequence itself goes last, after its children have been killed with the same flag.
    ASequenceAction::Kill(complete);
}

// Completes what is running now and leaves waiting actions in the list. For a playing nested
// sequence or track this goes through its Complete, which completes all of its children, the
// waiting ones too.
void Sequence::CompleteOnlyPlayingSequences() {
    if (!IsPlaying() || IsPaused() || IsCompleted()) return;
    const auto actions = ActionList::Get();
    for (const auto& action : Actions) actions->Add(action);
    auto& items = actions->Items();
    if (RunActionsInParallel) {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if ((*it)->IsPlaying()) (*it)->Complete(true);
        }
    } else {
        for (const auto& action : items) {
            if (action->IsPlaying()) {
                action->Complete(true);
                // A serial list completes at most one action per call, so the next one is not
                // skipped along with it.
                break;
            }
        }
    }
    const auto tracks = TrackList::Get();
    for (const auto& entry : _trackSequences) tracks->Add(entry.second);
    for (const auto& track : tracks->Items()) {
        if (track->IsPlaying()) track->Complete(true);
    }
}

// Adopt and TrackFor hand the scale over once, so a later change has to be passed on to the
// children here.
void Sequence::OnTimeScaleChanged() {
    for (const auto& action : Actions) action->SetParentTimeScale(TimeScale());
    for (const auto& entry : _trackSequences) entry.second->SetParentTimeScale(TimeScale());
}

void Sequence::Adopt(ASequenceAction& action) {
    // Remove is given an equal Delegate to undo this, so the object and method must be the same in
    // both places.
    action.OnDisposed().Add(Delegate::Bind(this, &Sequence::HandleActionDisposed));
    action.SetParentSequence(this);
    action.SetParentTimeScale(TimeScale());
}

// For "a.b" the name is "a" and the rest "b", which the track then resolves in its own map; for
// "a" the rest is empty and the track's own list is meant. The rest is a view into the caller's
// path and lives no longer than that.
Sequence& Sequence::TrackFor(std::string_view path, std::string_view& rest) {
    const std::size_t dot = path.find(SEPARATOR);
    const std::string_view name = path.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    ClearCompleted();
    const auto found = _trackSequences.find(name);
    if (found != _trackSequences.end()) return *found->second;
    auto track = GetSequence();
    track->SetStringID(std::string(name));
    track->OnDisposed().Add(Delegate::Bind(this, &Sequence::HandleTrackDisposed));
    track->SetParentSequence(this);
    track->SetParentTimeScale(TimeScale());
    // Taken before the pointer is moved into the map; the object itself stays where it is.
    Sequence& made = *track;
    _trackSequences.emplace(std::string(name), std::move(track));
    return made;
}

std::size_t Sequence::PrependIndex(bool afterPlayingAction) const {
    return afterPlayingAction && !Actions.empty() && Actions.front()->IsPlaying() ? 1 : 0;
}

// The action must not be null, as Adopt dereferences it. Each recursion uses up one part of the
// path until the track is empty.
void Sequence::Append(const SequenceActionPtr& action, std::string_view track) {
    if (!track.empty()) {
        std::string_view rest;
        TrackFor(track, rest).Append(action, rest);
        return;
    }
    ClearCompleted();
    Actions.push_back(action);
    Adopt(*action);
}

void Sequence::Append(const std::vector<SequenceActionPtr>& actions, std::string_view track) {
    for (const auto& action : actions) Append(action, track);
    // An empty vector without a track still clears the completed state; with a track it does
    // nothing and does not make the track.
    if (actions.empty() && track.empty()) ClearCompleted();
}

void Sequence::Prepend(const SequenceActionPtr& action, std::string_view track, bool afterPlayingAction) {
    if (!track.empty()) {
        std::string_view rest;
        TrackFor(track, rest).Prepend(action, rest, afterPlayingAction);
        return;
    }
    ClearCompleted();
    Actions.insert(Actions.begin() + static_cast<std::ptrdiff_t>(PrependIndex(afterPlayingAction)), action);
    Adopt(*action);
}

void Sequence::Prepend(const std::vector<SequenceActionPtr>& actions, std::string_view track, bool afterPlayingAction) {
    if (!track.empty()) {
        std::string_view rest;
        // Unlike Append, this makes a missing track even when the vector is empty.
        TrackFor(track, rest).Prepend(actions, rest, afterPlayingAction);
        return;
    }
    ClearCompleted();
    // One index for the whole vector keeps its order: X and Y put behind a playing A in the list
    // A, B give A, X, Y, B.
    const std::size_t at = PrependIndex(afterPlayingAction);
    Actions.insert(Actions.begin() + static_cast<std::ptrdiff_t>(at), actions.begin(), actions.end());
    for (const auto& action : actions) Adopt(*action);
}

bool Sequence::ContainsTrackSequence(std::string_view track) const {
    return _trackSequences.find(track) != _trackSequences.end();
}

Sequence* Sequence::GetTrackSequence(std::string_view track) const {
    const auto found = _trackSequences.find(track);
    // The pointer does not own the track and is good only while something else holds it.
    return found == _trackSequences.end() ? nullptr : found->second.get();
}

template <class Match>
ASequenceAction* Sequence::Find(const Match& match, bool recursive) const {
    for (const auto& action : Actions) {
        if (match(*action)) return action.get();
        if (recursive) {
            if (const auto* nested = dynamic_cast<const Sequence*>(action.get())) {
                if (ASequenceAction* found = nested->Find(match, recursive)) return found;
            }
        }
    }
    for (const auto& entry : _trackSequences) {
        // Tracks are searched even without the recursive flag, in order of their names. A track
        // itself is not tested, only what it holds.
        if (ASequenceAction* found = entry.second->Find(match, recursive)) return found;
    }
    return nullptr;
}

ASequenceAction* Sequence::GetSequenceAction(int id, bool recursive) const {
    return Find([id](const ASequenceAction& a) { return a.ID() == id; }, recursive);
}

ASequenceAction* Sequence::GetSequenceAction(std::string_view stringID, bool recursive) const {
    return Find([stringID](const ASequenceAction& a) { return a.StringID() == stringID; }, recursive);
}

ASequenceAction* Sequence::GetSequenceAction(const void* objectID, bool recursive) const {
    // A null id is not turned away: it matches the first action whose own object id is null.
    return Find([objectID](const ASequenceAction& a) { return a.ObjectID() == objectID; }, recursive);
}

bool Sequence::RemoveAction(const ISequenceAction& action, bool recursive) {
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        ASequenceAction& held = *Actions[i];
        if (static_cast<const ISequenceAction*>(&held) == &action) {
            held.OnDisposed().Remove(Delegate::Bind(this, &Sequence::HandleActionDisposed));
            // In a parallel walk over A, B, C the index is 2 while B updates; removing B at
            // position 1 makes it 1, where C now stands.
            if (_currentUpdateIndex >= 0 && static_cast<int>(i) < _currentUpdateIndex) --_currentUpdateIndex;
            // This may release the last reference, so neither the held action nor the argument may
            // be used after it unless the caller keeps one.
            Actions.erase(Actions.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        if (recursive) {
            if (auto* nested = dynamic_cast<Sequence*>(&held); nested && nested->RemoveAction(action, true))
                return true;
        }
    }
    for (const auto& entry : _trackSequences) {
        if (entry.second->RemoveAction(action, recursive)) return true;
    }
    return false;
}

bool Sequence::RemoveTrack(std::string_view track) {
    if (track.empty()) return false;
    const auto found = _trackSequences.find(track);
    if (found == _trackSequences.end()) return false;
    // Keeps the track alive between leaving the map and being disposed.
    const std::shared_ptr<Sequence> removed = found->second;
    removed->OnDisposed().Remove(Delegate::Bind(this, &Sequence::HandleTrackDisposed));
    _trackSequences.erase(found);
    removed->Dispose();
    return true;
}

// Only takes the action out, since its disposal is already under way.
void Sequence::HandleActionDisposed(ISequenceAction& action) { RemoveAction(action, false); }

void Sequence::HandleTrackDisposed(ISequenceAction& track) {
    // The track is being disposed already: it only leaves the map here.
    const auto found = _trackSequences.find(track.StringID());
    if (found != _trackSequences.end() && static_cast<ISequenceAction*>(found->second.get()) == &track)
        _trackSequences.erase(found);
}

} // namespace quarnis
