#pragma once
// Shakes the camera it is on: each Shake(preset) adds a damped offset to the object's local position
// for the preset's duration; running shakes add up. The offset is a fixed function of the time since
// each shake began, so two runs from the same state shake alike. At the end of the last shake, at
// Cancel, and when the component is disabled, the camera is put back exactly where it rests. A move of
// the camera by other code while it shakes (a follow in LateUpdate) becomes its new rest.
//
// Shakes advance after LateUpdate, after the animators (so a shake started by an animation event moves
// the camera in the same frame), on scaled time. Every shake and cancel is recorded with the scaled
// time it was asked at.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraShakePreset.h"

#include <memory>
#include <vector>

namespace engine {

class RenderSystems;

class CameraShake : public Behaviour {
public:
    struct Record {
        enum class Kind { Shake, Cancel };
        Kind kind = Kind::Shake;
        // The shake's preset; null for a cancel.
        std::shared_ptr<CameraShakePreset> preset;
        float time = 0.0f;
    };

    CameraShake();
    ~CameraShake() override;

    // A null preset gives a warning and shakes nothing.
    void Shake(std::shared_ptr<CameraShakePreset> preset);
    // Ends every running shake at once.
    void Cancel();
    bool IsShaking() const { return !_shakes.empty(); }
    // The offset now added to the camera's rest position.
    Vector3 Offset() const { return _applied ? _offset : Vector3::Zero(); }
    const std::vector<Record>& Records() const { return _records; }

    // The offset a preset gives `elapsed` seconds after its shake began; zero from its duration on.
    static Vector3 OffsetAt(const CameraShakePreset& preset, float elapsed);

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
    }

protected:
    void OnDisable() override;

private:
    friend class RenderSystems;

    struct Running {
        std::shared_ptr<CameraShakePreset> preset;
        float elapsed = 0.0f;
    };

    static void AdvanceAll();
    void Advance(float dt);
    // Puts the camera back at rest, unless other code has moved it since the last shake step.
    void Restore();

    std::vector<Running> _shakes;
    std::vector<Record> _records;
    Vector3 _rest;
    Vector3 _offset;
    // The position the last shake step wrote, while an offset is applied.
    Vector3 _written;
    bool _applied = false;
};

} // namespace engine
