/*
 * Ties a pair of screen names to two timing settings and a transition asset. Matches tests the
 * names, and the getters serve the code that runs the change. Copying a preset copies the shared
 * pointer, not the asset, so all copies refer to the same transition object.
 */
#pragma once
// Designer data: how the change from one screen to another runs, and which transition animates it.

#include "view/transitions/AScreenTransition.h"

#include "view/screens/ITransitionPreset.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

class TransitionPreset : public ITransitionPreset {
public:
    std::string FromScreen;
    std::string ToScreen;

    bool WaitForUnloadBeforeLoad() const override { return _waitForUnloadBeforeLoad; }
    int WaitFramesAfterLoad() const override { return _waitFramesAfterLoad; }
    // Borrowed: the pointer is good only while some preset or other owner still shares the asset.
    AScreenTransition* Transition() const override { return _transition.get(); }
    const std::shared_ptr<AScreenTransition>& TransitionAsset() const { return _transition; }

    // Ordinal equality; no old screen (the first change) matches no preset, not even one from "".
    bool Matches(const std::optional<std::string>& oldScreen, const std::string& newScreen) const {
        // The has_value test must come first, as it guards the dereference. With FromScreen "Home"
        // and ToScreen "Shop", the pair ("Home", "Shop") matches, while ("home", "Shop") and
        // ("Shop", "Home") do not.
        return oldScreen.has_value() && *oldScreen == FromScreen && newScreen == ToScreen;
    }

    TransitionPreset() = default;
    TransitionPreset(std::string fromScreen, std::string toScreen, bool waitForUnloadBeforeLoad,
                     int waitFramesAfterLoad, std::shared_ptr<AScreenTransition> transition)
        : FromScreen(std::move(fromScreen)), ToScreen(std::move(toScreen)),
          _waitForUnloadBeforeLoad(waitForUnloadBeforeLoad), _waitFramesAfterLoad(waitFramesAfterLoad),
          _transition(std::move(transition)) {}

    template <class V>
    void Fields(V& v) {
        // The strings are the names the visitor knows the fields by; the private settings go under
        // their underscored names.
        v("FromScreen", FromScreen);
        v("ToScreen", ToScreen);
        v("_waitForUnloadBeforeLoad", _waitForUnloadBeforeLoad);
        v("_waitFramesAfterLoad", _waitFramesAfterLoad);
        v("_transition", _transition);
    }

private:
    bool _waitForUnloadBeforeLoad = false;
    int _waitFramesAfterLoad = 0;
    std::shared_ptr<AScreenTransition> _transition;
};

} // namespace quarnis
