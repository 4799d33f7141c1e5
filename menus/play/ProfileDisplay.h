#pragma once
// The play screen's profile block: the account level, its experience bar and the player's name; a tap
// opens the change-name window. At the table's last level (no experience needed) the bar shows full.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace quarnis {

class PlayerLevelDisplayController;

class ProfileDisplay : public AViewBehaviour {
public:
    // 25 account experience more, then the display again (for a designer's control).
    void AddExp();
    // The bar's fill for this experience and need, rounded to three decimals.
    static float Fill(int experience, int required);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("ClickOnButton", ClickOnButton);
        v("ProgressFill", ProgressFill);
        v("playerLevel", playerLevel);
        v("UserName", UserName);
    }

    engine::Ref<engine::Button> ClickOnButton;
    engine::Ref<engine::Image> ProgressFill;
    engine::Ref<PlayerLevelDisplayController> playerLevel;
    engine::Ref<engine::Text> UserName;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Refresh();
    void OnClicked();
};

} // namespace quarnis
