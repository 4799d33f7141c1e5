#include "view/transitions/TransitionManager.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TransitionManager, "Vanto.Screens.Transitions.TransitionManager", "Vanto",
                     engine::ScriptBehaviour);

namespace {
// A fresh copy of the preset's asset, or none for a preset without one.
std::shared_ptr<AScreenTransition> CopyOf(const TransitionPreset& preset) {
    const std::shared_ptr<AScreenTransition>& asset = preset.TransitionAsset();
    return asset ? engine::Asset::Instantiate<AScreenTransition>(*asset) : nullptr;
}
} // namespace

bool TransitionManager::GetTransition(const std::optional<std::string>& oldScreen, const std::string& newScreen,
                                      TransitionPreset& preset, std::shared_ptr<AScreenTransition>& transition) const {
    for (const TransitionPreset& candidate : TransitionPresets) {
        if (!candidate.Matches(oldScreen, newScreen)) continue;
        preset = candidate;
        transition = CopyOf(candidate);
        return true;
    }
    if (UseDefaultTransition) {
        preset = DefaultTransition;
        transition = CopyOf(DefaultTransition);
        return true;
    }
    preset = TransitionPreset();
    transition.reset();
    return false;
}

std::shared_ptr<ITransitionPreset> TransitionManager::PrepareTransition(const std::optional<std::string>& oldScreen,
                                                                        const std::string& newScreen) {
    // The controller never keeps a copy that is about to be dropped.
    if (_defaultController) _defaultController->ScreenTransition = nullptr;
    GetTransition(oldScreen, newScreen, _currentTransitionPreset, _currentTransition);
    return std::make_shared<TransitionPreset>(_currentTransitionPreset);
}

AScreenChangeController* TransitionManager::GetCustomController(ScreenManager& screenManager) {
    if (!_currentTransition) return nullptr;
    // Made again for another screen service, so that it never refers to one that has gone.
    if (!_defaultController || &_defaultController->GetScreenManager() != &screenManager)
        _defaultController = std::make_unique<DefaultTransitionScreenChangeController>(screenManager);
    _defaultController->ScreenTransition = _currentTransition.get();
    _defaultController->WaitForUnloadBeforeLoad = _currentTransitionPreset.WaitForUnloadBeforeLoad();
    _defaultController->LoadDelay = _currentTransitionPreset.WaitFramesAfterLoad();
    return _defaultController.get();
}

} // namespace quarnis
