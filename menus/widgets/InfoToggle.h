#pragma once
// An information panel behind the toggle of its object: shown while the toggle is on, and back to the
// designer's default state whenever the view hides.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace quarnis {

class InfoToggle : public AViewBehaviour {
public:
    engine::Ref<engine::SceneObject> infoContent;
    bool defaultState = false;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("infoContent", infoContent);
        v("defaultState", defaultState);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnHide() override;

private:
    void ShowContent(bool shown);
    void Reset();

    engine::Ref<engine::Toggle> _toggle;
};

} // namespace quarnis
