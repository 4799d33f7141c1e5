#pragma once
// A transition service that answers every change with one preset and, unless `custom` is set, no
// controller of its own, so the screen service runs its plain controller with the preset's settings.
// RecordingChangeController is a custom controller that logs its Clear().

#include "tests/view/screens/RecordingScreen.h"

#include "view/screens/DefaultScreenChangeController.h"
#include "view/screens/IScreenChangeControllerProvider.h"
#include "view/screens/IScreenTransitionManager.h"
#include "view/screens/ITransitionPreset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {

class PresetDouble : public ITransitionPreset {
public:
    PresetDouble(bool waitForUnload, int frames) : _wait(waitForUnload), _frames(frames) {}
    bool WaitForUnloadBeforeLoad() const override { return _wait; }
    int WaitFramesAfterLoad() const override { return _frames; }
    AScreenTransition* Transition() const override { return nullptr; }

private:
    bool _wait;
    int _frames;
};

class RecordingChangeController : public DefaultScreenChangeController {
public:
    RecordingChangeController(ScreenManager& screenManager, ScreenLog& log)
        : DefaultScreenChangeController(screenManager), _log(log) {}
    void Clear() override {
        _log.push_back("Controller:Clear");
        DefaultScreenChangeController::Clear();
    }

private:
    ScreenLog& _log;
};

class TransitionDouble : public IScreenTransitionManager, public IScreenChangeControllerProvider {
public:
    TransitionDouble(bool waitForUnload, int frames) : preset(std::make_shared<PresetDouble>(waitForUnload, frames)) {}

    std::shared_ptr<ITransitionPreset> PrepareTransition(const std::optional<std::string>& oldScreen,
                                                         const std::string& newScreen) override {
        asked.push_back(oldScreen.value_or("null") + "->" + newScreen);
        return preset;
    }
    AScreenChangeController* GetCustomController(ScreenManager&) override { return custom; }

    std::shared_ptr<PresetDouble> preset;
    AScreenChangeController* custom = nullptr;
    std::vector<std::string> asked;
};

} // namespace quarnis::test
