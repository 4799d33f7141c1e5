#pragma once
// Hands the screen service a change controller of its own for the change under way, or none.

namespace quarnis {

class AScreenChangeController;
class ScreenManager;

class IScreenChangeControllerProvider {
public:
    virtual ~IScreenChangeControllerProvider() = default;
    // Owned by the provider; it lives at least until the change has ended.
    virtual AScreenChangeController* GetCustomController(ScreenManager& screenManager) = 0;
};

} // namespace quarnis
