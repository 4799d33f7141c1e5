/*
 * Manages a node's ports in one list that the node owns, with static ports before dynamic ones.
 * Lookups scan that list by name, and the value and connection hooks do nothing until a subclass
 * overrides them.
 */
#include "platform/nodegraph/Node.h"

#include <algorithm>

namespace platform::nodegraph {

Node::~Node() {
    for (auto& port : _ports) port->DropConnections();
}

NodePort& Node::Add(std::string fieldName, PortDirection direction, bool dynamic) {
    auto port = std::make_unique<NodePort>(*this, std::move(fieldName), direction, dynamic);
    // Taken before the pointer is moved away. The port lives on the heap, so the reference stays
    // valid when the list shifts or grows.
    NodePort& added = *port;
    // Static ports stay ahead of the dynamic ones.
    auto at = dynamic ? _ports.end()
                      : std::find_if(_ports.begin(), _ports.end(), [](const auto& p) { return p->IsDynamic(); });
    _ports.insert(at, std::move(port));
    return added;
}

// Add does not check for repeated names; the first match in list order is returned.
NodePort* Node::GetPort(std::string_view fieldName) const {
    for (const auto& port : _ports)
        if (port->FieldName() == fieldName) return port.get();
    return nullptr;
}

// A port of that name but the other direction gives null.
NodePort* Node::GetInputPort(std::string_view fieldName) const {
    NodePort* port = GetPort(fieldName);
    return port && port->IsInput() ? port : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view fieldName) const {
    NodePort* port = GetPort(fieldName);
    return port && port->IsOutput() ? port : nullptr;
}

void Node::GetOutputs(std::vector<NodePort*>& out) const {
    out.clear();
    for (const auto& port : _ports)
        if (port->IsOutput()) out.push_back(port.get());
}

void Node::GetDynamicOutputs(std::vector<NodePort*>& out) const {
    out.clear();
    for (const auto& port : _ports)
        if (port->IsOutput() && port->IsDynamic()) out.push_back(port.get());
}

std::any Node::GetValue(const NodePort&) { return {}; }

void Node::OnCreateConnection(NodePort&, NodePort&) {}

void Node::OnRemoveConnection(NodePort&) {}

} // namespace platform::nodegraph
