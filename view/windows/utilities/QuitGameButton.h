#pragma once
// A button that quits the game, at once or after a yes/no confirmation window answers yes. On Android
// the app is sent to the background instead of ending.

#include "view/windows/AWindowBehaviour.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/utilities/ConfirmationWindowSetup.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

class QuitGameButton : public AWindowBehaviour {
public:
    bool ShowConfirmationWindow = false;
    std::shared_ptr<WindowDefinition> ConfirmationWindowDefinition;
    std::shared_ptr<quarnis::ConfirmationWindowSetup> ConfirmationWindowSetup;

    using AWindowBehaviour::OnHideView;
    using AWindowBehaviour::OnShowView;
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    void OnQuitClick();
    // Opens the confirmation window on the root; its answer true quits.
    static void QuitGameWithConfirmation(const std::shared_ptr<WindowDefinition>& windowDefinition,
                                         const std::shared_ptr<quarnis::ConfirmationWindowSetup>& setup);
    // Quits only on a boolean true result; anything else (false, none) keeps the app running.
    static void ExitConfirmation(const WindowDetail::ReturnDataPtr& returnData);
    static void QuitGame();

    template <class V>
    void Fields(V& v) {
        AWindowBehaviour::Fields(v);
        v("ShowConfirmationWindow", ShowConfirmationWindow);
        v("ConfirmationWindowDefinition", ConfirmationWindowDefinition);
        v("ConfirmationWindowSetup", ConfirmationWindowSetup);
    }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
};

} // namespace quarnis
