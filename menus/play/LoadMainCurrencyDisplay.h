#pragma once
// Puts a copy of the HUD currency bar under the window service's top UI layer on its first frame, with
// the copy's global currency controller as its root view.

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
    engine::SceneObject* Instance() const { return _instance; }

    template <class V>
    void Fields(V& v) {
        v("currencyDisplayTemplate", currencyDisplayTemplate);
    }

    std::shared_ptr<engine::Template> currencyDisplayTemplate;

protected:
    void Start() override;

private:
    engine::SceneObject* _instance = nullptr;
};

} // namespace quarnis
