#pragma once
// A graph that owns its nodes, in the order they were added. Removing a node tells its neighbours
// about the connections it takes; destroying the graph tells nobody.

#include "platform/nodegraph/Node.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace platform::nodegraph {

class NodeGraph {
public:
    NodeGraph() = default;
    virtual ~NodeGraph();
    NodeGraph(const NodeGraph&) = delete;
    NodeGraph& operator=(const NodeGraph&) = delete;

    template <std::derived_from<Node> T, class... Args>
    T& AddNode(Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *node;
        added._graph = this;
        _nodes.push_back(std::move(node));
        added.Init();
        return added;
    }
    // Removes the node with its connections; false when the graph does not hold it.
    bool RemoveNode(Node& node);

    const std::vector<std::unique_ptr<Node>>& Nodes() const { return _nodes; }

private:
    std::vector<std::unique_ptr<Node>> _nodes;
};

} // namespace platform::nodegraph
