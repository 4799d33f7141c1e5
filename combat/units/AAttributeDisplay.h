#pragma once
// A view that shows one stat. While shown it redraws on the stat's per-frame signal, so however many
// modifiers change in a frame it redraws once, at the end of that frame. A display without a stat
// logs one error when created and draws nothing.

#include "view/behaviours/AViewBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace quarnis {

template <class TAttribute>
class AAttributeDisplay : public AViewBehaviour {
public:
    std::shared_ptr<TAttribute> attribute;
    engine::Ref<engine::Image> icon;

    // Sets the icon image (when there is one) to the stat's icon.
    virtual void RefreshDisplay() {
        if (!attribute) return;
        if (engine::Image* image = icon.Get()) image->SetSprite(attribute->Icon());
    }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("attribute", attribute);
        v("icon", icon);
    }

protected:
    AAttributeDisplay() = default;

    void Awake() override {
        AViewBehaviour::Awake();
        if (!attribute)
            engine::Log::Error("[AttributeDisplay] " + GetSceneObject()->Name() + ": no stat to show", this);
        RefreshDisplay();
    }
    void OnShow() override {
        AViewBehaviour::OnShow();
        if (attribute) attribute->ValueChangedPerFrame.AddListener(Redraw());
        RefreshDisplay();
    }
    void OnHide() override {
        AViewBehaviour::OnHide();
        if (attribute) attribute->ValueChangedPerFrame.RemoveListener(Redraw());
    }

private:
    base::signals::Signal<>::Callback Redraw() {
        return base::signals::Signal<>::Callback::Bind(this, &AAttributeDisplay::RefreshDisplay);
    }
};

} // namespace quarnis
