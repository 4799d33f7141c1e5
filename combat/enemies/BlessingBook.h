#pragma once
// The book of a blessing room: it keeps the room's exit closed until the player character has used it.
// It appears (a bump of its scale) when created and again once the room has loaded, becomes touchable
// when the run service activates it, opens the blessing window when the character walks into it, and
// once that window closes it lets the exit go, shrinks away and destroys itself.

#include "combat/units/IExitBlocker.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/ContactHandler2D.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace engine {
class Collider2D;
}

namespace quarnis {

class IGameLevelManager;
class WindowDefinition;
class WindowReturnData;

class BlessingBook : public engine::ScriptBehaviour, public IExitBlocker, public engine::IContactHandler2D {
public:
    static constexpr const char* PlayerTag = "Player";
    static constexpr float BumpTime = 0.5f;

    bool IsBlockerActive() const override { return _isBlockerActive; }
    void RegisterBlocker() override;
    void RemoveBlocker() override;
    void ActivateBlocker() override;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Designer fields. Without a window definition the catalogue's blessing window opens.
    engine::Ref<engine::Collider2D> _collider;
    std::shared_ptr<WindowDefinition> _windowDefinition;

    template <class V>
    void Fields(V& v) {
        v("_collider", _collider);
        v("_windowDefinition", _windowDefinition);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bump();
    void OnWindowClosed(const std::shared_ptr<WindowReturnData>& result);
    void SetColliderEnabled(bool enabled);
    void Vanish();

    bool _isBlockerActive = false;
    bool _windowOpen = false;
    bool _vanishing = false;
    IGameLevelManager* _level = nullptr;
    platform::tween::Tween _scaleTween;
};

} // namespace quarnis
