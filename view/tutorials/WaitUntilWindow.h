#pragma once
// Waits for the first window event of one type on a window of one definition. An event without a
// window record never matches.

#include "view/tutorials/ATutorialWaitUntil.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowState.h"

#include <memory>
#include <string>

namespace quarnis {

class WaitUntilWindow : public ATutorialWaitUntil {
public:
    std::shared_ptr<WindowDefinition> windowDefinition;
    WindowEventType awaitingEvent = WindowEventType::Opening;

    void RegisterCallback(const Callback& callback) override;
    void Cancel() override { StopListening(); }
    std::string ToString() const override;

    template <class V>
    void Fields(V& v) {
        v("windowDefinition", windowDefinition);
        v("awaitingEvent", awaitingEvent);
    }

protected:
    void StopListening() override;

private:
    void OnWindowEvent(WindowEventType type, IWindowManager::RecordPtr record);
};

} // namespace quarnis
