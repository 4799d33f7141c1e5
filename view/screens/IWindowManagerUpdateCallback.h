#pragma once
// A screen controller that hears every event of the window service while its screen is active.

#include "view/windows/WindowDetail.h"
#include "view/windows/WindowState.h"

#include <memory>

namespace quarnis {

class IWindowManagerUpdateCallback {
public:
    virtual ~IWindowManagerUpdateCallback() = default;
    virtual void OnWindowManagerUpdate(WindowEventType eventType, std::shared_ptr<WindowDetail> windowDetail) = 0;
};

} // namespace quarnis
