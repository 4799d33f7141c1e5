/*
 * Update runs the main sequence first, then the immediate actions, unless the main sequence is
 * paused by then. Ids, state, time scale and the container calls are those of the main sequence,
 * so immediate actions are not found by GetSequenceAction and do not count for IsPlaying or
 * IsCompleted.
 */
#pragma once
// Owns a main sequence and the immediate actions that run beside it, and advances them once per
// frame by the engine's scaled frame delta. Its owner calls Update() every frame; the global one is a
// frame-loop update handler.

#include "view/sequencer/ISequenceContainer.h"
#include "view/sequencer/ISequencer.h"
#include "view/sequencer/Sequence.h"

#include "core/services/IUpdateHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class Sequencer : public virtual ISequencer, public virtual ISequenceContainer, public IUpdateHandler {
public:
    Sequencer();
    // A copy would share the main sequence and the immediate actions, and both sequencers would
    // advance them.
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    int ID() const override { return MainSequence->ID(); }
    void SetID(int id) override { MainSequence->SetID(id); }
    const std::string& StringID() const override { return MainSequence->StringID(); }
    void SetStringID(std::string id) override { MainSequence->SetStringID(std::move(id)); }
    // Also true while actions are merely queued, so it can hold before the first update and during
    // a pause.
    bool IsPlaying() const override { return MainSequence->IsPlaying() || MainSequence->HasActions(); }
    bool IsPaused() const override { return MainSequence->IsPaused(); }
    bool IsCompleted() const override { return MainSequence->IsCompleted(); }
    // The main sequence's local scale, the same value SetTimeScale writes.
    float TimeScale() const override { return MainSequence->LocalTimeScale(); }
    void SetTimeScale(float scale) override { MainSequence->SetLocalTimeScale(scale); }

    void AddSingleImmediate(const std::shared_ptr<ISequenceAction>& action) override;
    void RemoveSingleImmediate(const ISequenceAction& action) override;
    bool ContainsImmediate(const ISequenceAction& action) const;
    std::size_t ImmediateCount() const { return _immediateActions.size(); }

    // Acts only on a change of state: asking for the state it is already in reaches no action.
    void Pause(bool pause) override;
    void Pause();
    void Play();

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

    // Disposes the main sequence only.
    void Dispose();
    // At a frame delta of 0.02 and a scale of 0.5, the main sequence is given 0.02 and scales it
    // itself, while immediate actions are given 0.01.
    void Update();
    void HandleUpdate() override { Update(); }

    // Set once in the constructor and never null, which is why the forwarding methods do not check
    // it.
    const std::shared_ptr<Sequence> MainSequence;

private:
    void UpdateImmediate(float deltaTime);

    // Shared ownership, without nulls or duplicates, as AddSingleImmediate turns both away.
    std::vector<std::shared_ptr<ISequenceAction>> _immediateActions;
};

} // namespace quarnis
