#pragma once
// Handles on one value inside a JSON tree, for headers that must stay free of the tree's library: a
// JsonNode reads a value, a JsonSlot is where a value is written. Neither owns anything: the tree they
// point into outlives them. A tree converts to either where Json.h is included (engine .cpp files),
// and only there can a handle be looked through.

namespace engine {

struct JsonTreeAccess;

// Specialised as true for the tree type by Json.h; it lets a tree convert to a handle.
template <class T>
inline constexpr bool kIsJsonTree = false;
template <class T>
concept JsonTree = kIsJsonTree<T>;

class JsonNode {
public:
    // Points at nothing until assigned.
    JsonNode() = default;
    template <JsonTree Tree>
    JsonNode(const Tree& tree) : _node(&tree) {}

private:
    friend struct JsonTreeAccess;
    const void* _node = nullptr;
};

class JsonSlot {
public:
    // Points at nothing until assigned.
    JsonSlot() = default;
    template <JsonTree Tree>
    JsonSlot(Tree& tree) : _node(&tree) {}

private:
    friend struct JsonTreeAccess;
    void* _node = nullptr;
};

} // namespace engine
