#pragma once
// An asset through which a view publishes its visibility: whether it is visible, whether it has not
// been hidden yet since the asset was created or loaded, and a signal on each show and hide.

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"

namespace quarnis {

class ViewIdentifier : public engine::Asset {
public:
    base::signals::Signal<>& ShowSignal() { return _showSignal; }
    base::signals::Signal<>& HideSignal() { return _hideSignal; }
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible) { _isVisible = visible; }
    // Visible, and never hidden since the asset was created or loaded.
    bool IsFirstTimeVisible() const { return _isVisible && _firstTime; }

    // Visible, then ShowSignal.
    void OnShow();
    // Not visible and no longer the first time, then HideSignal.
    void OnHide();

    template <class V>
    void Fields(V& v) {
        (void)v;
    }

protected:
    void Awake() override { _firstTime = true; }

private:
    base::signals::Signal<> _showSignal;
    base::signals::Signal<> _hideSignal;
    bool _isVisible = false;
    bool _firstTime = true;
};

} // namespace quarnis
