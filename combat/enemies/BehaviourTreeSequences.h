#pragma once
// Designer-made sequences of a sequence selector's children, on the enemy's object: each a weight and
// the display names of the children to run, in order. It does nothing by itself.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "platform/behaviour/BehaviourTree.h"

#include <string>
#include <vector>

namespace quarnis {

struct BehaviourAction {
    // Matched against a child's display name, both trimmed, ignoring case.
    std::string name;
    // −1 marks an entry dropped from its sequence when the sequence is first picked.
    int taskID = 0;

    const std::string& ToString() const { return name; }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("taskID", taskID);
    }
};

struct BehaviourSequence {
    float weight = 0.0f;
    std::vector<BehaviourAction> actions;
    // For the editor; nothing reads it at run time.
    engine::Ref<platform::behaviour::BehaviourTree> referencedTree;

    template <class V>
    void Fields(V& v) {
        v("weight", weight);
        v("actions", actions);
        v("referencedTree", referencedTree);
    }
};

class BehaviourTreeSequences : public engine::ScriptBehaviour {
public:
    std::vector<BehaviourSequence> sequences;

    // The tree on the same object, found the first time it is read while none is set, then kept.
    platform::behaviour::BehaviourTree* ReferencedTree();
    void SetReferencedTree(platform::behaviour::BehaviourTree* tree) { referencedTree = tree; }

    template <class V>
    void Fields(V& v) {
        v("sequences", sequences);
        v("referencedTree", referencedTree);
    }

private:
    engine::Ref<platform::behaviour::BehaviourTree> referencedTree;
};

} // namespace quarnis
