/*
 * Draws a sequence by weight and hands its actions to the tree one at a time. OnLoad fills the bag
 * with list positions and PickSequence draws one of them. CanExecute then decides whether another
 * action follows, CurrentChildIndex translates the action into a child, and OnChildExecuted moves
 * on. The bag holds indices, so the component's list must keep its order after loading.
 */
#include "combat/enemies/SequenceSelector.h"

#include "combat/enemies/FindTaskComponent.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

using platform::behaviour::TaskStatus;

std::string_view Trimmed(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative values other than EOF, which
    // a plain char can hold.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

SequenceSelector::SequenceSelector()
    : _sequencesBag(
          std::make_unique<base::runtime::SystemRandom>(engine::Random::Range(0, std::numeric_limits<int>::max()))) {}

// " Slide attack " matches "slide Attack", but "Slide" does not match "Slide2", since names of
// different length after trimming compare unequal.
bool SequenceSelector::NamesMatch(std::string_view actionName, std::string_view displayName) {
    const std::string_view a = Trimmed(actionName);
    const std::string_view b = Trimmed(displayName);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void SequenceSelector::OnLoad() {
    _sequencesComponent = FindTaskComponent<BehaviourTreeSequences>(*this, "BehaviourTreeSequences");
    BehaviourTreeSequences* component = _sequencesComponent.Get();
    // Without the component the bag stays empty, Sequence returns null and CanExecute is false, so
    // no child runs.
    if (!component) return;
    for (std::size_t i = 0; i < component->sequences.size(); ++i)
        _sequencesBag.AddEntry(static_cast<int>(i), component->sequences[i].weight);
}

void SequenceSelector::OnStart() { PickSequence(); }

// OnStart only picks, so the position and status have to be reset here, or the next run would
// begin at the old position. The picked sequence stays readable until the next pick.
void SequenceSelector::OnEnd() {
    _currentChildIndex = 0;
    _executionStatus = TaskStatus::Inactive;
}

BehaviourSequence* SequenceSelector::Sequence(int index) const {
    BehaviourTreeSequences* component = _sequencesComponent.Get();
    // Turns the "nothing picked" value of -1, and an index past the end of the list, into null.
    if (!component || index < 0 || index >= static_cast<int>(component->sequences.size())) return nullptr;
    return &component->sequences[static_cast<std::size_t>(index)];
}

const BehaviourSequence* SequenceSelector::CurrentSequence() const { return Sequence(_currentSequence); }

void SequenceSelector::PickSequence() {
    int picked = -1;
    // A failed draw stores -1, so the earlier pick is dropped rather than run again.
    _currentSequence = _sequencesBag.TryGetRandom(picked) ? picked : -1;
    BehaviourSequence* sequence = Sequence(_currentSequence);
    if (!sequence) return;
    // For good: later picks of this sequence find these entries gone.
    std::erase_if(sequence->actions, [](const BehaviourAction& action) { return action.taskID == -1; });
}

// For actions Jump, Slide, Jump over children Slide, Jump, the successive results are 1, 0, 1.
// When two children share a display name, the one with the lower index is returned. A position
// past the last action throws, so CanExecute must hold before this is called.
int SequenceSelector::CurrentChildIndex() {
    const BehaviourSequence* sequence = CurrentSequence();
    if (sequence && _currentChildIndex >= 0 && _currentChildIndex < static_cast<int>(sequence->actions.size())) {
        const std::string& name = sequence->actions[static_cast<std::size_t>(_currentChildIndex)].name;
        for (int i = 0; i < ChildCount(); ++i) {
            if (NamesMatch(name, Child(i).DisplayName())) return i;
        }
    }
    const engine::SceneObject* owner = GetSceneObject();
    throw std::out_of_range("BHTree of " + (owner ? owner->Name() : std::string()) +
                            " - Task in sequence selector not found!");
}

bool SequenceSelector::CanExecute() {
    // With EndOnChildFailure off, a failed child does not stop the sequence and the next action
    // follows.
    if (EndOnChildFailure.Value() && _executionStatus == TaskStatus::Failure) return false;
    const BehaviourSequence* sequence = CurrentSequence();
    return sequence && _currentChildIndex < static_cast<int>(sequence->actions.size());
}

void SequenceSelector::OnChildExecuted(int, TaskStatus status) {
    ++_currentChildIndex;
    _executionStatus = status;
}

void SequenceSelector::OnConditionalAbort(int childIndex) {
    _currentChildIndex = childIndex;
    _executionStatus = TaskStatus::Inactive;
    PickSequence();
}

} // namespace quarnis
