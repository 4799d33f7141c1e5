#pragma once
// Stretches the UI image on its object over the whole screen, undoing the canvas scaler's scale and
// shift; refreshed when created and, with AutoUpdate, every frame. With EnabledCanvasShift it covers
// only the height between the top and bottom reserves.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"

namespace quarnis {

class ScaleImageFullscreen : public engine::ScriptBehaviour {
public:
    bool EnabledCanvasShift = false;
    bool AutoUpdate = true;
    engine::Ref<engine::Image> m_Image;

    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("EnabledCanvasShift", EnabledCanvasShift);
        v("AutoUpdate", AutoUpdate);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _warned = false;
};

} // namespace quarnis
