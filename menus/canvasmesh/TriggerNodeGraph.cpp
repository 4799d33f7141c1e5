/*
 * Issues increasing stamps and drives each invalidation in two phases: first the stamp spreads and
 * marks nodes outdated, then the nodes validate their data. UpdatingStamp is raised during the
 * first phase, and the entry points that check it refuse to start while it is.
 */
#include "menus/canvasmesh/TriggerNodeGraph.h"

#include "engine/core/Log.h"

namespace quarnis::Vanto::EditorUtils::NodeEditor {

bool TriggerNodeGraph::RefusedWhileUpdating() {
    if (!UpdatingStamp) return false;
    engine::Log::Error("[TriggerNodeGraph] Stamp is currently being updated - new stamp can be created after previous "
                       "update ends! (in InvalidateAndUpdate)");
    return true;
}

int TriggerNodeGraph::InvalidateAndUpdate(TriggerNode& invalidatedNode) {
    if (RefusedWhileUpdating()) return -1;
    const int stamp = NodeStateStamp + 1;
    UpdatingStamp = true;
    invalidatedNode.SetNodeStampAndPropagate(stamp);
    NodeStateStamp = stamp;
    // Lowered before validating, because validation may itself start an invalidation, which would
    // otherwise be refused.
    UpdatingStamp = false;
    invalidatedNode.ValidateData();
    return stamp;
}

int TriggerNodeGraph::InvalidateNodes(std::span<TriggerNode* const> invalidatedNodes) {
    UpdatingStamp = true;
    const int stamp = NodeStateStamp + 1;
    // Null entries are skipped, but even an empty list uses up a stamp. A node already reached
    // from an earlier entry sends again, and its receivers stop at the equal stamp.
    for (TriggerNode* node : invalidatedNodes)
        if (node) node->SetNodeStampAndPropagate(stamp);
    UpdatingStamp = false;
    NodeStateStamp = stamp;
    return stamp;
}

int TriggerNodeGraph::InvalidateAndTriggerNodes(std::span<TriggerNode* const> invalidatedNodes) {
    const int stamp = InvalidateNodes(invalidatedNodes);
    // A second pass, so that no node validates before every listed one carries the new stamp.
    for (TriggerNode* node : invalidatedNodes)
        if (node) node->ValidateData();
    return stamp;
}

int TriggerNodeGraph::ClearAndInvalidateAll() {
    if (RefusedWhileUpdating()) return -1;
    const int stamp = NodeStateStamp + 1;
    UpdatingStamp = true;
    // Leaves the nodes outdated; UpdateAllNodes is the call that has them validate.
    for (const auto& node : Nodes()) {
        if (auto* trigger = dynamic_cast<TriggerNode*>(node.get())) {
            trigger->Clear();
            trigger->SetNodeStamp(stamp);
        }
    }
    NodeStateStamp = stamp;
    UpdatingStamp = false;
    return stamp;
}

void TriggerNodeGraph::UpdateAllNodes() {
    for (std::size_t i = 0; i < Nodes().size(); ++i)
        if (auto* trigger = dynamic_cast<TriggerNode*>(Nodes()[i].get())) trigger->ValidateData();
}

} // namespace quarnis::Vanto::EditorUtils::NodeEditor
