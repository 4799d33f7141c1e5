#pragma once
// Replaces the children of an object with one copy of a template: the old children go at the end of
// the frame, the copy is made at once.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

struct TemplateChildren {
    // The copy keeps the template's local position unless atOrigin; null for a null template.
    static engine::SceneObject* Replace(engine::Transform& parent, const std::shared_ptr<engine::Template>& source,
                                        bool atOrigin);
};

} // namespace quarnis
