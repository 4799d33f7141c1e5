/*
 * Runs the held request in whichever of the two preparation hooks the flag selects, then destroys
 * the component, which disposes of the request.
 */
#include "view/screens/AdditionalSceneRootComponentGetter.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AdditionalSceneRootComponentGetter, "Vanto.Screens.AdditionalSceneRootComponentGetter", "Vanto",
                     engine::ScriptBehaviour);

void AdditionalSceneRootComponentGetter::OnScreenAwake(BaseScreenController* screenController) {
    (void)screenController;
    // The two hooks test the flag in opposite ways, so one preparation serves the request in just
    // one of them.
    if (!_InvokeOnStart) Serve();
}

void AdditionalSceneRootComponentGetter::OnScreenStart(BaseScreenController* screenController) {
    (void)screenController;
    if (_InvokeOnStart) Serve();
}

// Once: the component is gone by the next preparation.
void AdditionalSceneRootComponentGetter::Serve() {
    if (ComponentTypeGetter) ComponentTypeGetter->Invoke(GetSceneObject()->GetScene());
    Destroy(this);
}

void AdditionalSceneRootComponentGetter::OnDestroy() {
    // Also reached when the component is destroyed before it has served, so an unserved request is
    // disposed of as well.
    if (ComponentTypeGetter) ComponentTypeGetter->Dispose();
    ComponentTypeGetter.reset();
    engine::ScriptBehaviour::OnDestroy();
}

} // namespace quarnis
