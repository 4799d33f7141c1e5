#pragma once
// A list of actions run one after another (serial) or side by side (parallel), plus named tracks,
// themselves sequences. A sequence is an action, so sequences nest. Disposing an action anywhere takes
// it out of the sequence that holds it.

#include "view/sequencer/ASequenceAction.h"
#include "view/sequencer/ISequenceContainer.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class Sequence : public ASequenceAction, public ISequenceContainer {
public:
    static constexpr char SEPARATOR = '.';

    static std::shared_ptr<Sequence> GetSequence() { return std::make_shared<Sequence>(); }

    void Update(float parentDeltaTime) override;
    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks) override;
    void Kill(bool complete) override;
    std::string_view TypeName() const override { return "Sequence"; }

    using ISequenceContainer::GetSequenceAction;
    void Append(const SequenceActionPtr& action, std::string_view track = {}) override;
    void Append(const std::vector<SequenceActionPtr>& actions, std::string_view track = {}) override;
    void Prepend(const SequenceActionPtr& action, std::string_view track = {},
                 bool afterPlayingAction = false) override;
    void Prepend(const std::vector<SequenceActionPtr>& actions, std::string_view track = {},
                 bool afterPlayingAction = false) override;
    bool ContainsTrackSequence(std::string_view track) const override;
    Sequence* GetTrackSequence(std::string_view track) const override;
    ASequenceAction* GetSequenceAction(int id, bool recursive) const override;
    ASequenceAction* GetSequenceAction(std::string_view stringID, bool recursive) const override;
    ASequenceAction* GetSequenceAction(const void* objectID, bool recursive) const override;

    bool HasActions() const { return !Actions.empty() || !_trackSequences.empty(); }
    // Takes the action out (by address) without disposing it; with `recursive` also out of nested
    // sequences of the list. Tracks are searched when the own list has no match.
    bool RemoveAction(const ISequenceAction& action, bool recursive);
    // Takes the track out of the map and disposes it.
    bool RemoveTrack(std::string_view track);
    void CompleteOnlyPlayingSequences();

    std::vector<SequenceActionPtr> Actions;
    bool RunActionsInParallel = false;

protected:
    void OnTimeScaleChanged() override;

private:
    // Where a prepend goes: 1 when asked to stay behind a playing first action, else 0.
    std::size_t PrependIndex(bool afterPlayingAction) const;
    // The track named by the path's first part, made when missing; `rest` gets what follows the '.'.
    Sequence& TrackFor(std::string_view path, std::string_view& rest);
    void Adopt(ASequenceAction& action);
    void HandleActionDisposed(ISequenceAction& action);
    void HandleTrackDisposed(ISequenceAction& track);
    template <class Match>
    ASequenceAction* Find(const Match& match, bool recursive) const;

    std::map<std::string, std::shared_ptr<Sequence>, std::less<>> _trackSequences;
    int _currentUpdateIndex = -1;
};

} // namespace quarnis
