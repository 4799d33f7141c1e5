#pragma once
// A graph of trigger nodes (TriggerNode.h) and the stamps it hands out: each invalidation makes a new
// stamp, passes it downstream of the invalidated nodes, then lets them recompute. An invalidation
// started from inside a propagation is refused (-1, with an error).

#include "menus/canvasmesh/TriggerNode.h"

#include "platform/nodegraph/NodeGraph.h"

#include <span>

namespace quarnis::Vanto::EditorUtils::NodeEditor {

class TriggerNodeGraph : public platform::nodegraph::NodeGraph {
public:
    // The newest stamp handed out.
    int NodeStateStamp = 1;
    // A stamp is being propagated.
    bool UpdatingStamp = false;
    // Kept for the graph's users; this layer neither sets nor reads them.
    bool AsyncProcessing = false;
    bool GraphLoaded = false;

    int InvalidateAndUpdate(TriggerNode& invalidatedNode);
    // Without the busy check.
    int InvalidateNodes(std::span<TriggerNode* const> invalidatedNodes);
    int InvalidateAndTriggerNodes(std::span<TriggerNode* const> invalidatedNodes);
    // Every trigger node cleared and given the new stamp, without propagation.
    int ClearAndInvalidateAll();
    // ValidateData on every trigger node, in node order.
    void UpdateAllNodes();

private:
    bool RefusedWhileUpdating();
};

} // namespace quarnis::Vanto::EditorUtils::NodeEditor
