/*
 * Swaps the object's children for a fresh copy of a template, in a fixed order: clear the old
 * children, instantiate under the same transform, then mark and place the copy.
 */
#include "persistence/skins/GameFactoryTemplateSwitcher.h"

#include "core/extensions/TransformExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/HideFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryTemplateSwitcher, "Vanto.GameFactory.GameFactoryTemplateSwitcher", "Vanto",
                     engine::ScriptBehaviour);

// Old children leave only at the end of the frame, so right after Apply replaces one child the
// count can be 2 and this returns true.
bool GameFactoryTemplateSwitcher::HasMoreChildren() const { return GetTransform()->ChildCount() > 1; }

void GameFactoryTemplateSwitcher::Apply(const std::shared_ptr<engine::Template>& value) {
    engine::Transform& own = *GetTransform();
    TransformExtensions::DestroyChildren(own);
    engine::SceneObject* copy = engine::Instantiate(*value, &own);
    if (!copy) return;
    copy->SetHideFlags(engine::HideFlags::DontSave);
    copy->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
}

} // namespace quarnis
