#pragma once
// Puts a copy of the HUD currency bar under the window service's top UI layer on its first frame, with
// the copy's global currency controller as its root view, and makes the copy's overlay the UI hub's, so
// that the screens' currencies and the fly-ins reach it. The copy goes with the loader: a screen loaded
// again places one bar, not a second.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/templates/Template.h"

#include <memory>

namespace engine {
class SceneObject;
} // namespace engine

namespace quarnis {

class LoadMainCurrencyDisplay : public engine::ScriptBehaviour {
public:
    // The copy, once made.
    engine::SceneObject* Instance() const { return _instance.Get(); }

    template <class V>
    void Fields(V& v) {
        v("currencyDisplayTemplate", currencyDisplayTemplate);
    }

    std::shared_ptr<engine::Template> currencyDisplayTemplate;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> _instance;
};

} // namespace quarnis
