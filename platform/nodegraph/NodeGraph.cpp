/*
 * Finds nodes by address and cuts their connections before they are freed.
 */
#include "platform/nodegraph/NodeGraph.h"

#include <algorithm>

namespace platform::nodegraph {

NodeGraph::~NodeGraph() {
    // Nobody is told: the whole graph goes.
    for (auto& node : _nodes)
        for (auto& port : node->Ports()) port->DropConnections();
}

bool NodeGraph::RemoveNode(Node& node) {
    auto it = std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& n) { return n.get() == &node; });
    if (it == _nodes.end()) return false;
    // Done while the node and its ports still exist, since erasing destroys them; the reference
    // passed in dangles afterwards.
    for (auto& port : node.Ports()) port->ClearConnections();
    _nodes.erase(it);
    return true;
}

} // namespace platform::nodegraph
