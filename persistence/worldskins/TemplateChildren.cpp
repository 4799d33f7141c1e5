/*
 * Swaps an object's children for a fresh template copy, listing the old ones before destroying
 * them so that the walk does not depend on how destruction changes the child list.
 */
#include "persistence/worldskins/TemplateChildren.h"

#include "engine/templates/Instantiate.h"

#include <vector>

namespace quarnis {

engine::SceneObject* TemplateChildren::Replace(engine::Transform& parent,
                                               const std::shared_ptr<engine::Template>& source, bool atOrigin) {
    // Must come before the destruction: a null template leaves the present children alone.
    if (!source) return nullptr;
    std::vector<engine::SceneObject*> children;
    children.reserve(parent.ChildCount());
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) children.push_back(parent.GetChild(i)->GetSceneObject());
    for (engine::SceneObject* child : children) engine::Object::Destroy(child);
    engine::SceneObject* copy = engine::Instantiate(source, &parent);
    if (atOrigin) copy->GetTransform()->SetLocalPosition(engine::Vector3());
    return copy;
}

} // namespace quarnis
