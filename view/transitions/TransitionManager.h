#pragma once
// The transition service: for each screen change it chooses a preset by the pair (old screen, new
// screen), first match in list order, else the default preset when UseDefaultTransition is set. The
// change runs on a fresh copy of the preset's transition asset, through the service's one transition
// change controller. A chosen preset without a transition asset counts as no transition: the screen
// service's plain controller runs with that preset's two settings.

#include "view/transitions/AScreenTransition.h"
#include "view/transitions/DefaultTransitionScreenChangeController.h"
#include "view/transitions/TransitionPreset.h"

#include "view/screens/IScreenChangeControllerProvider.h"
#include "view/screens/IScreenTransitionManager.h"

#include "core/services/AServiceManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class TransitionManager : public AServiceManager<IScreenTransitionManager>,
                          public IScreenTransitionManager,
                          public IScreenChangeControllerProvider {
public:
    bool UseDefaultTransition = false;
    // Its FromScreen and ToScreen are not compared.
    TransitionPreset DefaultTransition;
    std::vector<TransitionPreset> TransitionPresets;

    // Never none: a copy of the chosen preset, or of the empty one.
    std::shared_ptr<ITransitionPreset> PrepareTransition(const std::optional<std::string>& oldScreen,
                                                         const std::string& newScreen) override;
    // False, with the empty preset and no transition, when nothing was chosen.
    bool GetTransition(const std::optional<std::string>& oldScreen, const std::string& newScreen,
                       TransitionPreset& preset, std::shared_ptr<AScreenTransition>& transition) const;
    // The transition controller bound to the current copy, or none when the change has no transition.
    AScreenChangeController* GetCustomController(ScreenManager& screenManager) override;

    // The copy of the transition asset for the change under way (or the last one), or none.
    const std::shared_ptr<AScreenTransition>& CurrentTransition() const { return _currentTransition; }

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("UseDefaultTransition", UseDefaultTransition);
        v("DefaultTransition", DefaultTransition);
        v("TransitionPresets", TransitionPresets);
    }

private:
    std::shared_ptr<AScreenTransition> _currentTransition;
    TransitionPreset _currentTransitionPreset;
    std::unique_ptr<DefaultTransitionScreenChangeController> _defaultController;
};

} // namespace quarnis
