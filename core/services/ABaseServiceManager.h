#pragma once
// A service component with destroy protection. It registers when OnLoaded() runs (when it is created
// for AServiceManager, when its loading ends for the loadable services) and unregisters when destroyed.

#include "core/services/ABaseService.h"
#include "core/services/AGame.h"
#include "core/services/DestroyProtectionType.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Scenes.h"

#include <stdexcept>
#include <string>

namespace quarnis {

template <class T>
class ABaseServiceManager : public ABaseServiceOf<T> {
public:
    using DestroyProtectionType = quarnis::DestroyProtectionType;

    // Editor data.
    bool _RegInGlobalManager = true;
    DestroyProtectionType _DestroyProtectionType = DestroyProtectionType::MoveUnderGlobalManager;

    void ApplyDestroyProtectionType() {
        switch (_DestroyProtectionType) {
        case DestroyProtectionType::None: return;
        case DestroyProtectionType::MoveUnderGlobalManager:
            if (AGame* game = AGame::Instance()) this->GetTransform()->SetParent(game->GetTransform(), true);
            return;
        case DestroyProtectionType::DontDestroyOnLoad:
            engine::Scenes::DontDestroyOnLoad(this->GetSceneObject());
            return;
        }
        throw std::out_of_range("_DestroyProtectionType: " + std::to_string(static_cast<int>(_DestroyProtectionType)));
    }

    // The editor data, for the Fields of the managers.
    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
    }

protected:
    ABaseServiceManager() = default;

    virtual bool ApplyDestroyProtectionInAwake() const = 0;

    void Awake() override {
        if (ApplyDestroyProtectionInAwake()) ApplyDestroyProtectionType();
    }
    void OnDestroy() override { this->UnregisterService(); }

    virtual void OnLoaded() {
        if (_RegInGlobalManager) this->RegisterService();
    }
};

} // namespace quarnis
