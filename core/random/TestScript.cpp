/*
 * Arranges a component's direct children in rows and deactivates the highlight objects in its
 * hierarchy, which a recursive search gathers first.
 */
#include "core/random/TestScript.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers::Random {

namespace {

// Depth-first, so a parent is added before its descendants; a match does not stop the descent, and
// nested matches are found too.
void CollectNamed(engine::Transform& transform, const std::string& name,
                  std::vector<engine::Ref<engine::SceneObject>>& out) {
    if (transform.GetSceneObject()->Name() == name) out.push_back(transform.GetSceneObject());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) CollectNamed(*transform.GetChild(i), name, out);
}

} // namespace

void TestScript::SetOnGrid() {
    engine::Transform& transform = *GetTransform();
    const std::size_t count = transform.ChildCount();
    // Rounding down makes the grid at least as tall as wide: 7 children give 2 columns, and child
    // 5 lands in column 1, row 2. With no children this is 0, but the loop that divides by it
    // never runs.
    const auto columns = static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(count))));
    for (std::size_t i = 0; i < count; ++i) {
        transform.GetChild(i)->SetPosition(
            {size.x * static_cast<float>(i % columns), size.y * static_cast<float>(i / columns), 0.0f});
    }
}

void TestScript::Fix() {
    // Collected before any is switched off: OnDisable handlers may rearrange or destroy the hierarchy.
    std::vector<engine::Ref<engine::SceneObject>> highlights;
    CollectNamed(*GetTransform(), "SelectionHighlight", highlights);
    for (const auto& highlight : highlights) {
        // A reference can have become empty if an earlier deactivation destroyed its object.
        if (engine::SceneObject* object = highlight.Get()) object->SetActive(false);
    }
}

} // namespace quarnis::Vanto::Utils::Helpers::Random
