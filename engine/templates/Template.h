#pragma once
// An object template: one tree of scene objects, loaded with Resources::Load<Template>(path) and
// copied into scenes with Instantiate (Instantiate.h). It never lives in a scene itself.
//
// Its prototype is the tree as live objects, so that code can read and set a template's components:
// built on the first request (components constructed, fields read), in no scene, never woken,
// enabled or started, and found by no search. Once it exists, Instantiate copies the prototype, so
// changes made to it carry into the copies; until then copies are read from the data (through a
// plan of the data made once). It is destroyed with the template (unload, destroy). Copies of the
// prototype run one instantiation plan, made again when its objects or components changed.

#include "engine/core/ObjectId.h"
#include "engine/templates/InstantiationPlan.h"
#include "engine/templates/ObjectTree.h"
#include "engine/templates/TreeBuilder.h"

#include <memory>

namespace engine {

class SceneObject;
struct ReferencePath;

class Template : public ObjectTree {
public:
    explicit Template(ObjectTreeData data) : ObjectTree(std::move(data)) {}
    ~Template() override;

    const TemplateNode& Root() const { return Data().roots.front(); }

    // The prototype's root, built now when it does not exist; bad data throws AssetFormatError and
    // leaves no prototype.
    SceneObject* Prototype() const;
    // The prototype's root when it has been built and not destroyed since, else null.
    SceneObject* BuiltPrototype() const;
    // The prototype's object at a reference path from its root (its component part is not read);
    // null when there is none.
    SceneObject* FindInPrototype(const ReferencePath& path) const;

    // A copy of the prototype (Instantiate.h). A destroyed template is copied from its data.
    SceneObject* Instantiate(const InstantiationPlan::Placement& placement) const;

protected:
    void DestroyNow() override;

private:
    void DestroyPrototype() const;

    mutable ObjectId _prototype;
    mutable std::unique_ptr<InstantiationPlan> _plan;
    // For copies read from the data while there is no prototype; the data never changes.
    mutable std::unique_ptr<TreeBuilder::Plan> _dataPlan;
};

} // namespace engine
