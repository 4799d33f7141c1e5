#pragma once
// A button that opens a window on the root when clicked, passing the opened record and the closed
// window's result to designer-wired events. Without a definition a click does nothing.

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "view/behaviours/ObjectValue.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentEventOf.h"

#include <memory>

namespace quarnis {

class OpenWindowButton : public engine::ScriptBehaviour {
public:
    std::shared_ptr<quarnis::WindowDefinition> WindowDefinition;
    bool OverrideContext = false;
    // Given to the window when OverrideContext is set; set by code (there is no designer form of it).
    ObjectValue Context;
    engine::PersistentEventOf<WindowDetail::Ptr> OpenCallbackEvents;
    engine::PersistentEventOf<WindowDetail::ReturnDataPtr> CloseCallbackEvents;

    void OnClicked();

    template <class V>
    void Fields(V& v) {
        v("WindowDefinition", WindowDefinition);
        v("OverrideContext", OverrideContext);
        v("OpenCallbackEvents", OpenCallbackEvents);
        v("CloseCallbackEvents", CloseCallbackEvents);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(const WindowDetail::Ptr& record);
    void OnWindowClosed(const WindowDetail::ReturnDataPtr& returnData);

    engine::Ref<engine::Button> _button;
};

} // namespace quarnis
