#pragma once
// The account window: each time it is shown, its state says whether the player should register with
// the game backend (no client id yet) or may log out.

#include "view/game/WindowControllerExtended.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

class RecoveryWindowController : public WindowControllerExtended {
public:
    static constexpr const char* REGISTER = "Register";
    static constexpr const char* LOGOUT = "Logout";

    // Designer settings.
    engine::Ref<MultiStatePresetBehaviour> LoginState;

    void ShowWindow() override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("LoginState", LoginState);
    }
};

} // namespace quarnis
