/*
 * Copies the player's profile into the level, bar and name widgets. Refresh draws level and bar,
 * and runs on each show and after AddExp; the name is read on show alone. The tap handler lives
 * from OnShow to OnHide.
 */
#include "menus/play/ProfileDisplay.h"

#include "runs/ui/PlayerLevelDisplayController.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(ProfileDisplay, "Quarnis.ProfileDisplay", "Quarnis", AViewBehaviour);

namespace {
using ClickHandler = base::runtime::Delegate<void()>;
constexpr int kAddedExperience = 25;
} // namespace

// A need of zero or less counts as a full bar, which also keeps the division away from zero.
// Otherwise 1 of 3 becomes 333.33, is rounded to 333 and returns 0.333.
float ProfileDisplay::Fill(int experience, int required) {
    if (required <= 0) return 1.0f;
    return static_cast<float>(std::round(static_cast<double>(experience) / required * 1000.0) / 1000.0);
}

void ProfileDisplay::OnShow() {
    AViewBehaviour::OnShow();
    Refresh();
    if (engine::Button* button = ClickOnButton.Get())
        button->OnClick().AddListener(ClickHandler::Bind(this, &ProfileDisplay::OnClicked));
    // AppData is asked for only once the save is loaded. Until then, or with an empty name, the
    // text keeps what it already shows.
    if (SaveData::IsLoaded())
        if (const std::string& name = SaveData::AppData()->PlayerName(); !name.empty())
            if (engine::Text* text = UserName.Get()) text->SetText(name);
}

void ProfileDisplay::OnHide() {
    if (engine::Button* button = ClickOnButton.Get())
        button->OnClick().RemoveListener(ClickHandler::Bind(this, &ProfileDisplay::OnClicked));
    AViewBehaviour::OnHide();
}

// Without the profile service both widgets keep their last values.
void ProfileDisplay::Refresh() {
    PlayerProfileManager* profile = Service<PlayerProfileManager>();
    if (!profile) return;
    if (PlayerLevelDisplayController* level = playerLevel.Get()) level->SetLevel(profile->CurrentLevel());
    if (engine::Image* fill = ProgressFill.Get())
        fill->SetFillAmount(Fill(profile->CurrentExperience(), profile->GetRequiredExpForNextLevel()));
}

// The experience is stored first, so that TryLevelUp works on the new total, and Refresh comes
// last to show the level and remainder that result.
void ProfileDisplay::AddExp() {
    if (PlayerProfileManager* profile = Service<PlayerProfileManager>()) {
        profile->SetCurrentExperience(profile->CurrentExperience() + kAddedExperience);
        profile->TryLevelUp();
    }
    Refresh();
}

// Needs both the window service and the provider that names the window; with either missing a tap
// does nothing.
void ProfileDisplay::OnClicked() {
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (IWindowManager* windows = Service<IWindowManager>(); windows && provider)
        windows->OpenWindowOnRoot(provider->ChangeName(), ObjectValue());
}

} // namespace quarnis
