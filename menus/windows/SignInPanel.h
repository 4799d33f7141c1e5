#pragma once
// The account window's sign-in panel: each time it is shown it says whether the player is linked to
// the game backend (a client id is saved): the sign-out caption, the linked colour on its button and
// the check mark; else the sign-in caption and the unlinked colour, without the check mark.

#include "platform/localisation/LabelLocalizer.h"
#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class SignInPanel : public AViewBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::Button> signInButton;
    engine::Ref<platform::localisation::LabelLocalizer> caption;
    std::string signInTerm;
    std::string signOutTerm;
    engine::Color linkedColor{1, 1, 1, 1};
    engine::Color unlinkedColor{1, 1, 1, 1};
    engine::Ref<engine::SceneObject> checkMark;

    // Whether the saved app data holds a backend client id.
    static bool Linked();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("signInButton", signInButton);
        v("caption", caption);
        v("signInTerm", signInTerm);
        v("signOutTerm", signOutTerm);
        v("linkedColor", linkedColor);
        v("unlinkedColor", unlinkedColor);
        v("checkMark", checkMark);
    }

protected:
    void OnShow() override;
};

} // namespace quarnis
