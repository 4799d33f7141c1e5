#pragma once
// The settings window: switches music and sound effects (kept in the app save data and applied to the
// mute switches and the mixer at once) and opens the maker's social page and web site. Its listeners
// live from show to hide, so a reused window handles each click once.

#include "menus/windows/ToggleButton.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class SettingsWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> SocialButton;
    engine::Ref<engine::Button> CompanyButton;
    engine::Ref<ToggleButton> _musicToggle;
    engine::Ref<ToggleButton> _soundToggle;
    // The social page through its app link, its web address when the link opened nothing, and the
    // maker's site.
    std::string SocialAppLink = "social://page/quarnis";
    std::string SocialWebAddress = "https://social.quarnis.example/page";
    std::string CompanyWebAddress = "https://quarnis.example";

    void OnMusicChanged(bool status);
    void OnSoundChanged(bool status);
    void OpenSocialPage();
    void OpenCompanyPage();

    void ShowWindow() override;
    void HideWindow() override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("CloseButton", CloseButton);
        v("SocialButton", SocialButton);
        v("CompanyButton", CompanyButton);
        v("_musicToggle", _musicToggle);
        v("_soundToggle", _soundToggle);
        v("SocialAppLink", SocialAppLink);
        v("SocialWebAddress", SocialWebAddress);
        v("CompanyWebAddress", CompanyWebAddress);
    }

private:
    void Listen(bool listen);
    void CloseClicked() { CloseWindow(); }
};

} // namespace quarnis
