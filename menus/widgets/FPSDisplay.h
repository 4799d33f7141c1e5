#pragma once
// The label of a frames-per-second counter on the same object: "fps: " and the counter's average,
// written at most twice a second. Its sprite backing and its label's mesh are drawn on one sorting
// layer, the label one order above the backing.

#include "menus/widgets/FPSCounter.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

class FPSDisplay : public engine::ScriptBehaviour {
public:
    static constexpr float RefreshSeconds = 0.5f;

    std::string _SortingLayerName{engine::SortingLayer::kDefaultName};
    int _SortingOrder = 0;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;

    // Puts the backing and the label on the sorting layer and order set above.
    void ApplySorting();

    template <class V>
    void Fields(V& v) {
        v("_SortingLayerName", _SortingLayerName);
        v("_SortingOrder", _SortingOrder);
        v("_spriteRenderer", _spriteRenderer);
        v("_meshRenderer", _meshRenderer);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<FPSCounter> _fpsCounter;
    engine::Ref<engine::Text> _label;
    float _lastUpdate = 0.0f;
};

} // namespace quarnis
