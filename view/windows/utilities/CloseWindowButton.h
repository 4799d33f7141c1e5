#pragma once
// A button that closes the nearest window above it with a chosen result. It listens to its button's
// clicks while it is shown.

#include "view/windows/AWindowBehaviour.h"
#include "view/windows/utilities/ReturnType.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class CloseWindowButton : public AWindowBehaviour {
public:
    bool CloseImmediately = false;
    ReturnType ReturnValue = ReturnType::Nothing;
    std::string ReturnString;
    int ReturnInt = 0;
    bool ReturnBool = false;

    using AWindowBehaviour::OnHideView;
    using AWindowBehaviour::OnShowView;
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    // A ReturnValue outside the enumeration is std::out_of_range.
    virtual void OnClicked();

    template <class V>
    void Fields(V& v) {
        AWindowBehaviour::Fields(v);
        v("CloseImmediately", CloseImmediately);
        v("ReturnValue", ReturnValue);
        v("ReturnString", ReturnString);
        v("ReturnInt", ReturnInt);
        v("ReturnBool", ReturnBool);
    }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
};

} // namespace quarnis
