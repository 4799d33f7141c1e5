/*
 * Combines the alpha and input switches of canvas groups into one effect. EffectOn climbs from an
 * object through its ancestors, while Apply, or AddTo followed by Merge, takes the parent's effect
 * and adds one object's groups to it. Either way the groups of one object are combined first, and
 * one that ignores its parents cuts off what lies above.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasGroup, "Engine.UI.CanvasGroup", "Engine", Behaviour);

namespace {
// The live groups that ignore their parents.
int g_ignoringParents = 0;
} // namespace

CanvasGroup::~CanvasGroup() {
    // The count follows the flag, so a group freed with the flag set has to be taken off.
    if (_ignoreParentGroups) --g_ignoringParents;
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    // Without this, setting the same value twice would count the group twice.
    if (ignore == _ignoreParentGroups) return;
    _ignoreParentGroups = ignore;
    g_ignoringParents += ignore ? 1 : -1;
}

bool CanvasGroup::AnyIgnoresParents() { return g_ignoringParents > 0; }

bool CanvasGroup::AddTo(Effect& own) const {
    // A disabled group changes nothing, and its ignore flag does not count either.
    if (!Enabled()) return false;
    own.alpha *= _alpha;
    own.interactable = own.interactable && _interactable;
    own.blocksRaycasts = own.blocksRaycasts && _blocksRaycasts;
    return _ignoreParentGroups;
}

void CanvasGroup::Merge(Effect& effect, const Effect& own, bool ignoresParents) {
    // With a parent alpha of 0.5 and an own alpha of 0.8 the result is 0.8 here, and 0.4 below.
    if (ignoresParents) {
        effect = own;
        return;
    }
    effect.alpha *= own.alpha;
    effect.interactable = effect.interactable && own.interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && own.blocksRaycasts;
}

bool CanvasGroup::Apply(const SceneObject& object, Effect& effect) {
    Effect own;
    bool ignoresParents = false;
    // An object without a group (most of a chain) is passed without reading its components.
    const bool hasGroup = (object.ComponentKinds() & static_cast<std::uint16_t>(CoreType::CanvasGroup)) != 0;
    for (std::size_t i = 0; hasGroup && i < object.ComponentCount(); ++i) {
        // AddTo stands left of the `||` so that it runs for each group, even after one that
        // ignores its parents.
        if (const auto* group = CanvasGroup::Of(object.GetComponentAt(i)))
            ignoresParents = group->AddTo(own) || ignoresParents;
    }
    Merge(effect, own, ignoresParents);
    return ignoresParents;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    // Upwards, each object's groups multiply into what is below; the first that ignores its parents ends it.
    Effect effect;
    for (const SceneObject* o = object; o != nullptr; o = o->ParentObject()) {
        Effect own;
        // `own` starts neutral, so Apply leaves in it the effect of this object's groups alone.
        const bool stop = Apply(*o, own);
        effect.alpha *= own.alpha;
        effect.interactable = effect.interactable && own.interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && own.blocksRaycasts;
        if (stop) break;
    }
    return effect;
}

} // namespace engine
