#pragma once
// A composite that runs one of the designer's named sequences of its children (BehaviourTreeSequences
// on the tree's object), picked by weight at each start and after each conditional abort. A sequence's
// actions name children by display name; a name may repeat, and children no action names never run.

#include "combat/enemies/BehaviourTreeSequences.h"

#include "core/random/WeightedRandomBag.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Composite.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class SequenceSelector : public platform::behaviour::Composite {
public:
    // The bag draws from a generator seeded by the engine's, so a seeded world picks alike.
    SequenceSelector();

    platform::behaviour::SharedBool EndOnChildFailure;

    void OnLoad() override;
    void OnStart() override;
    void OnEnd() override;
    // The first child whose display name matches the current action's name; std::out_of_range when
    // none does.
    int CurrentChildIndex() override;
    bool CanExecute() override;
    void OnChildExecuted(int childIndex, platform::behaviour::TaskStatus status) override;
    void OnConditionalAbort(int childIndex) override;

    // The picked sequence, or null before a pick (or when there is none to pick).
    const BehaviourSequence* CurrentSequence() const;
    int CurrentActionIndex() const { return _currentChildIndex; }

    // Trimmed, ordinal, ignoring case.
    static bool NamesMatch(std::string_view actionName, std::string_view displayName);

    template <class V>
    void Fields(V& v) {
        Composite::Fields(v);
        v("EndOnChildFailure", EndOnChildFailure);
    }

private:
    void PickSequence();
    BehaviourSequence* Sequence(int index) const;

    // A position in the current sequence's action list, not a child index.
    int _currentChildIndex = 0;
    platform::behaviour::TaskStatus _executionStatus = platform::behaviour::TaskStatus::Inactive;
    engine::Ref<BehaviourTreeSequences> _sequencesComponent;
    // An index into the component's list, so that the component's list stays the one owner.
    int _currentSequence = -1;
    Vanto::Utils::Helpers::Random::WeightedRandomBag<int> _sequencesBag;
};

} // namespace quarnis
