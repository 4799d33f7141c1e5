#pragma once
// The backend's error window, first of all for a lost connection: connect closes it with the bool true
// once the device reaches the internet again (without a window service it dispatches TryReconnectSignal
// instead); while there is none it shows its fail object and "No internet connection".

#include "view/game/WindowControllerExtended.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace quarnis {

class InternetNeededWindowController : public WindowControllerExtended {
public:
    static constexpr const char* kNoInternetText = "No internet connection";

    // Designer settings.
    engine::Ref<engine::Button> connectButton;
    engine::Ref<engine::Text> errorLabel;
    engine::Ref<engine::SceneObject> failObject;

    base::signals::Signal<bool> TryReconnectSignal;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("connectButton", connectButton);
        v("errorLabel", errorLabel);
        v("failObject", failObject);
    }

protected:
    void OnWindowClosing() override;

private:
    void Wire(bool wire);
    void OnConnect();
};

} // namespace quarnis
