#pragma once
// A room object that opens a window when the player character walks into it. It keeps the room's exit
// closed from its creation until its window has closed: invisible with its collider off until the run
// service activates it (the room is cleared), then visible and enterable. Whoever places it sets the
// context handed to its window.

#include "combat/units/IExitBlocker.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/WindowDefinition.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/Animator.h"

#include <memory>
#include <string>

namespace quarnis {

class InGameWindowTrigger : public engine::ScriptBehaviour, public IExitBlocker, public engine::IContactHandler2D {
public:
    static constexpr int APPEAR = engine::Animator::StringToHash("Appear");
    static constexpr int DISAPPEAR = engine::Animator::StringToHash("Disappear");

    // Designer settings.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider2D> triggerCollider;
    std::shared_ptr<WindowDefinition> windowDefinition;
    // Empty: no sound.
    std::string OpenSound;

    bool IsBlockerActive() const override { return _isBlockerActive; }
    void RegisterBlocker() override;
    void RemoveBlocker() override;
    void ActivateBlocker() override;

    virtual const ObjectValue& WindowContext() const { return _windowContext; }
    virtual void SetWindowContext(ObjectValue context) { _windowContext = std::move(context); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("triggerCollider", triggerCollider);
        v("windowDefinition", windowDefinition);
        v("OpenSound", OpenSound);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OpenWindow();

private:
    void SetColliderEnabled(bool enabled);
    void SetAnimatorTrigger(int id);
    void OnWindowClosed();

    ObjectValue _windowContext;
    bool _isBlockerActive = false;
    bool _registered = false;
    // Set while its window is open: another contact then opens no second window.
    bool _windowOpen = false;
};

} // namespace quarnis
