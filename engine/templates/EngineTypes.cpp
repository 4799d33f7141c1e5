// The engine's own types in the catalogue, so that data can name them ("$type": "RectTransform",
// "#Transform" in references) and subclasses can list them as bases.
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/scenes/SceneContent.h"
#include "engine/templates/Template.h"
#include "engine/templates/TransformFields.h"

namespace engine {
namespace detail {
void EnsureEngineTypes();
}

PLATFORM_REGISTER_TYPE(Object, "Engine.Object", "Engine");
PLATFORM_REGISTER_TYPE(Component, "Engine.Component", "Engine", Object);
PLATFORM_REGISTER_TYPE(Behaviour, "Engine.Behaviour", "Engine", Component);
PLATFORM_REGISTER_TYPE(ScriptBehaviour, "Engine.ScriptBehaviour", "Engine", Behaviour);
ENGINE_REGISTER_TYPE(Transform, "Engine.Transform", "Engine", Component);
ENGINE_REGISTER_TYPE(RectTransform, "Engine.RectTransform", "Engine", Transform);
PLATFORM_REGISTER_TYPE(Asset, "Engine.Asset", "Engine", Object);
PLATFORM_REGISTER_TYPE(ObjectTree, "Engine.ObjectTree", "Engine", Asset);
PLATFORM_REGISTER_TYPE(Template, "Engine.Template", "Engine", ObjectTree);
PLATFORM_REGISTER_TYPE(SceneContent, "Engine.SceneContent", "Engine", ObjectTree);

void detail::EnsureEngineTypes() {}

} // namespace engine
