/*
 * Awake finds the counter and the label on the same object and applies the sorting; Update then
 * copies the counter's average into the label at intervals.
 */
#include "menus/widgets/FPSDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(FPSDisplay, "Quarnis.FPSDisplay", "Quarnis", engine::ScriptBehaviour);

void FPSDisplay::Awake() {
    _fpsCounter = GetComponent<FPSCounter>();
    _label = GetComponent<engine::Text>();
    ApplySorting();
}

void FPSDisplay::ApplySorting() {
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetSortingLayerName(_SortingLayerName);
        sprite->SetSortingOrder(_SortingOrder);
    }
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) {
        mesh->SetSortingLayerName(_SortingLayerName);
        mesh->SetSortingOrder(_SortingOrder + 1);
    }
}

void FPSDisplay::Update() {
    const float now = engine::Time::TimeSinceStart();
    // Despite its name, _lastUpdate holds the time after which the next write is due: a write at
    // 10.0 stores 10.5, and frames up to 10.5 return here.
    if (now <= _lastUpdate) return;
    if (FPSCounter* counter = _fpsCounter.Get(); counter != nullptr && _label.Get() != nullptr)
        _label->SetText("fps: " + std::to_string(counter->AverageFPS()));
    _lastUpdate = now + RefreshSeconds;
}

} // namespace quarnis
