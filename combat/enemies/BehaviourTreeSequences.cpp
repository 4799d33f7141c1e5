/*
 * Caches the tree on first read; a failed lookup leaves the reference empty, so the next call
 * searches again.
 */
#include "combat/enemies/BehaviourTreeSequences.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

platform::behaviour::BehaviourTree* BehaviourTreeSequences::ReferencedTree() {
    if (!referencedTree) referencedTree = GetComponent<platform::behaviour::BehaviourTree>();
    return referencedTree.Get();
}

} // namespace quarnis
