#include "app/autoplay/TutorialFollow.h"

#include "menus/tutorials/QNTutorialsManager.h"

#include "view/tutorials/ATutorialController.h"

#include "core/services/Services.h"

#include "engine/ui/Button.h"

namespace quarnis::autoplay {

namespace {
engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}
} // namespace

bool TutorialFollow::Running() {
    const QNTutorialsManager* tutorials = Service<QNTutorialsManager>();
    return tutorials != nullptr && tutorials->IsTutorialActive();
}

engine::Button* TutorialFollow::Next() {
    const QNTutorialsManager* tutorials = Service<QNTutorialsManager>();
    const ATutorialController* overlay = tutorials != nullptr ? tutorials->TutorialInstance() : nullptr;
    if (overlay == nullptr) return nullptr;
    if (engine::Button* target = Usable(overlay->ButtonHelper.Get())) return target;
    return Usable(overlay->TapToContinueButton.Get());
}

} // namespace quarnis::autoplay
