#pragma once
// An object template: one tree of scene objects, loaded with Resources::Load<Template>(path) and
// copied into scenes with Instantiate (Instantiate.h). It never lives in a scene itself.

#include "engine/templates/ObjectTree.h"

namespace engine {

class Template : public ObjectTree {
public:
    explicit Template(ObjectTreeData data) : ObjectTree(std::move(data)) {}
    const TemplateNode& Root() const { return Data().roots.front(); }
};

} // namespace engine
