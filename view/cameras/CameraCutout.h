#pragma once
// Makes the camera on its object draw only a part of its uncut view (CameraCutoutRect, in the uncut
// view's normalised coordinates) into a part of the screen (ViewportCutoutRect), keeping the uncut
// view's scale. The uncut view is the snapshot taken when created (or by TakeSettingsSnapshot), which
// RestoreSettingsSnapshot brings back. The rotation is never changed, only restored.

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class CameraCutout : public engine::ScriptBehaviour {
public:
    struct Snapshot {
        float OrthographicSize = 0.0f;
        float AspectRatio = 0.0f;
        float FieldOfView = 0.0f;
        engine::Vector3 Position;
        engine::Quaternion Rotation;
    };

    bool AutoUpdate = false;
    engine::Rect CameraCutoutRect{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Rect ViewportCutoutRect{0.0f, 0.0f, 1.0f, 1.0f};

    void TakeSettingsSnapshot();
    // A cut rectangle without area keeps the snapshot's size and aspect, so the camera never gets a
    // size or aspect of 0 (nor a division by zero); its viewport then has no area either way.
    void Apply();
    // Everything of the snapshot, and the full-screen viewport.
    void RestoreSettingsSnapshot();
    const Snapshot& SettingsSnapshot() const { return _snapshot; }

    template <class V>
    void Fields(V& v) {
        v("AutoUpdate", AutoUpdate);
        v("CameraCutoutRect", CameraCutoutRect);
        v("ViewportCutoutRect", ViewportCutoutRect);
    }

protected:
    void Awake() override { TakeSettingsSnapshot(); }
    void Update() override {
        if (AutoUpdate) Apply();
    }

private:
    Snapshot _snapshot;
};

} // namespace quarnis
