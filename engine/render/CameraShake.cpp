/*
 * Adds up the offsets of the running shakes and writes the sum onto the camera's rest position at
 * each step. AdvanceAll steps every active shaker, and Advance ages its shakes, drops the finished
 * ones and moves the transform. The last written position is kept, and comparing it with the
 * current one shows whether other code has moved the camera in between.
 */
#include "engine/render/CameraShake.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ENGINE_REGISTER_TYPE(CameraShake, "Engine.CameraShake", "Engine", Behaviour);

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace

CameraShake::CameraShake() { InstanceList<CameraShake>::Join(this); }

CameraShake::~CameraShake() { InstanceList<CameraShake>::Leave(this); }

Vector3 CameraShake::OffsetAt(const CameraShakePreset& preset, float elapsed) {
    const float duration = preset.Duration();
    // Written as a negation so that a NaN time also gives zero. A duration of 0 leaves here too,
    // before the division below.
    if (!(elapsed < duration) || elapsed < 0.0f) return Vector3::Zero();
    const float left = 1.0f - elapsed / duration;
    // Squaring makes the shake die away quickly: strength 0.3 halfway through gives 0.3 * 0.25 =
    // 0.075.
    const float amplitude = preset.Strength() * left * left;
    const float phase = 2.0f * std::numbers::pi_v<float> * preset.Frequency() * elapsed;
    // Two swings a little out of step, so the camera moves in a loop rather than on a line.
    return {amplitude * std::sin(phase), amplitude * std::sin(phase * 1.3f + 1.7f), 0.0f};
}

void CameraShake::Shake(std::shared_ptr<CameraShakePreset> preset) {
    if (!preset) {
        Log::Warning("Camera shake on '" + GetSceneObject()->Name() + "': no preset to shake with", this);
        return;
    }
    // The record copies the pointer before the next line moves it away, so the order matters.
    _records.push_back({Record::Kind::Shake, preset, Time::TimeSinceStart()});
    _shakes.push_back({std::move(preset), 0.0f});
}

void CameraShake::Cancel() {
    _records.push_back({Record::Kind::Cancel, nullptr, Time::TimeSinceStart()});
    _shakes.clear();
    Restore();
}

void CameraShake::OnDisable() {
    _shakes.clear();
    Restore();
}

void CameraShake::Restore() {
    if (!_applied) return;
    _applied = false;
    Transform* transform = GetTransform();
    // If the position is no longer the one written, other code has moved the camera and its
    // placement stands.
    if (Same(transform->LocalPosition(), _written)) transform->SetLocalPosition(_rest);
}

void CameraShake::Advance(float dt) {
    if (_shakes.empty()) return;
    Transform* transform = GetTransform();
    const Vector3 now = transform->LocalPosition();
    // The rest is taken afresh at the first step of a shake or after an outside move. Otherwise
    // the current position already holds an offset, and taking it as the rest would make the
    // camera drift.
    if (!_applied || !Same(now, _written)) _rest = now;
    for (Running& shake : _shakes) shake.elapsed += dt;
    std::erase_if(_shakes, [](const Running& s) { return !(s.elapsed < s.preset->Duration()); });
    if (_shakes.empty()) {
        _applied = true; // so that Restore puts it back
        _written = now;
        Restore();
        return;
    }
    Vector3 offset = Vector3::Zero();
    for (const Running& shake : _shakes) offset += OffsetAt(*shake.preset, shake.elapsed);
    _offset = offset;
    _written = _rest + offset;
    _applied = true;
    transform->SetLocalPosition(_written);
}

void CameraShake::AdvanceAll() {
    const std::vector<CameraShake*>& shakers = InstanceList<CameraShake>::All();
    const std::size_t count = shakers.size();
    for (std::size_t i = 0; i < count; ++i) {
        CameraShake* shaker = shakers[i];
        if (shaker->IsDestroyed() || !shaker->IsActiveAndEnabled()) continue;
        shaker->Advance(Time::DeltaTime());
    }
}

} // namespace engine
