#pragma once
// Trees of scene objects as data: what a template file or a scene file holds, and what a snapshot of
// a live object gives. Component fields stay JSON until an instance is built (TreeBuilder), because
// references in them are only resolved against the built objects.

#include "engine/assets/Asset.h"
#include "engine/assets/JsonValue.h"

#include <string>
#include <vector>

namespace engine {

struct DescribedType;

struct TemplateComponent {
    const DescribedType* type = nullptr;
    JsonValue fields;
};

struct TemplateNode {
    std::string name;
    // The object's path from its root, as references write it ("Root/Body[1]").
    std::string path;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    const DescribedType* transformType = nullptr; // null: a plain Transform
    JsonValue transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

struct ObjectTreeData {
    std::string file; // for errors; empty for a snapshot
    std::vector<TemplateNode> roots;
};

// An asset holding one or more object trees.
class ObjectTree : public Asset {
public:
    explicit ObjectTree(ObjectTreeData data) : _data(std::move(data)) {}
    const ObjectTreeData& Data() const { return _data; }

private:
    ObjectTreeData _data;
};

} // namespace engine
