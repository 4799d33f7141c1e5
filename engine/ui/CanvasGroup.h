#pragma once
// Alpha and input switches shared by a UI object and everything below it. A group with
// IgnoreParentGroups set starts a new chain: the groups above it no longer count.

#include "engine/core/Behaviour.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { AddCoreType(CoreType::CanvasGroup); }
    ~CanvasGroup() override;
    // The component as a canvas group, or nullptr: a flag test, not a cast.
    static const CanvasGroup* Of(const Component* component) {
        return component && component->Is(CoreType::CanvasGroup) ? static_cast<const CanvasGroup*>(component) : nullptr;
    }

    // Kept within [0, 1].
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);
    // Whether any group that ignores its parents exists: without one, what groups make wholly
    // transparent stays so all the way down, and a walk that draws may pass over it.
    static bool AnyIgnoresParents();

    // The combined state of the enabled groups on an object and its ancestors, up to and including the
    // first that ignores its parents: alphas multiply, the switches hold only when every group allows.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject* object);
    // The groups of one object applied to the effect of its parent (that of the groups above it); true
    // when one of them ignores its parents, so that the effect of the object's own groups is all there is.
    static bool Apply(const SceneObject& object, Effect& effect);
    // The same in two steps, for a walk that meets the groups among other components: each enabled group
    // of the object adds itself to `own` (true when it ignores its parents), then Merge applies `own`.
    bool AddTo(Effect& own) const;
    static void Merge(Effect& effect, const Effect& own, bool ignoresParents);

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v.Property(
            "alpha", [this] { return _alpha; }, [this](float alpha) { SetAlpha(alpha); });
        v("interactable", _interactable);
        v("blocksRaycasts", _blocksRaycasts);
        v.Property(
            "ignoreParentGroups", [this] { return _ignoreParentGroups; },
            [this](bool ignore) { SetIgnoreParentGroups(ignore); });
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
