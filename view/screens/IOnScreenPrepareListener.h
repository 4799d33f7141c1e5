#pragma once
// A component on a root object of a screen scene that the change controller calls, lowest priority
// first, while it prepares the screen: every listener's OnScreenAwake, then every OnScreenStart.

namespace quarnis {

class BaseScreenController;

class IOnScreenPrepareListener {
public:
    virtual ~IOnScreenPrepareListener() = default;

    virtual int GetScreenPreparePriority() const = 0;
    virtual void OnScreenAwake(BaseScreenController* screenController) = 0;
    virtual void OnScreenStart(BaseScreenController* screenController) = 0;
};

} // namespace quarnis
