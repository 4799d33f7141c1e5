#include "view/tutorials/ATutorialsManager.h"

#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialsManager, "Vanto.Tutorials.ATutorialsManager", "Vanto", engine::ScriptBehaviour)
    .Abstract();

bool ATutorialsManager::TryStartTutorialIfReady(const std::shared_ptr<ATutorialStepList>& stepList,
                                                const FinishedCallback& onFinishedCallback) {
    if (!TutorialTemplate || !stepList || !stepList->IsReadyToStart() || IsTutorialActive()) return false;
    WindowManager* windows = Service<WindowManager>();
    engine::RectTransform* topUI = windows == nullptr ? nullptr : windows->TopUI.Get();
    engine::SceneObject* copy = engine::Instantiate(TutorialTemplate, topUI);
    auto* controller = copy->GetComponent<ATutorialController>();
    if (controller == nullptr) {
        // A template without a controller cannot play: it is not left behind half made.
        engine::Object::DestroyImmediate(copy);
        return false;
    }
    _tutorialInstance = controller;
    controller->SetTutorialStepList(stepList);
    const engine::Ref<engine::SceneObject> placed(copy);
    try {
        controller->Initialize(onFinishedCallback);
    } catch (...) {
        // A list the controller cannot play (another step type, an unknown step type) leaves no overlay
        // behind that would count as a running tutorial for good and block every later start.
        _tutorialInstance = nullptr;
        engine::Object::DestroyImmediate(placed.Get());
        throw;
    }
    return true;
}

} // namespace quarnis
