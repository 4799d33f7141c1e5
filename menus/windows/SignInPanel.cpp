/*
 * Picks the caption, button colour and check mark from one reading of the saved client id, so the
 * three agree. A link made while the panel is open appears when it is next shown.
 */
#include "menus/windows/SignInPanel.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Graphic.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SignInPanel, "Quarnis.SignInPanel", "Quarnis", AViewBehaviour);

bool SignInPanel::Linked() {
    // Until the save is loaded its app data is not asked for, and the player counts as not linked.
    const AppDataSO* app = SaveData::IsLoaded() ? SaveData::AppData() : nullptr;
    return app != nullptr && !app->BackendClientID().empty();
}

void SignInPanel::OnShow() {
    AViewBehaviour::OnShow();
    const bool linked = Linked();
    if (platform::localisation::LabelLocalizer* label = caption.Get())
        label->SetTerm(linked ? signOutTerm : signInTerm);
    if (const engine::Button* button = signInButton.Get())
        if (engine::Graphic* graphic = button->TargetGraphic()) graphic->SetColor(linked ? linkedColor : unlinkedColor);
    if (engine::SceneObject* mark = checkMark.Get()) mark->SetActive(linked);
}

} // namespace quarnis
