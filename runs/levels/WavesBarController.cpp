/*
 * Drives the waves bar by passing calls on to its canvas, text and countdown. Each reference is
 * checked on use, so a bar lacking one of these parts ignores the calls meant for it. Visibility
 * is the canvas's enabled flag, and the scene object itself stays as it is.
 */
#include "runs/levels/WavesBarController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <charconv>

namespace quarnis {

ENGINE_REGISTER_TYPE(WavesBarController, "Quarnis.WavesBarController", "Quarnis", AViewBehaviour);

void WavesBarController::Awake() {
    AViewBehaviour::Awake();
    _canvas = GetSceneObject()->GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (CountdownController* timer = countdown.Get()) timer->GetSceneObject()->SetActive(true);
    // Two ten-digit numbers and the separator take 23 characters, so positive counts fit without
    // another allocation.
    _text.reserve(24);
}

void WavesBarController::SetVisible(bool visible) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(visible);
}

bool WavesBarController::IsShownOnCanvas() const {
    const engine::Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

void WavesBarController::SetCurrentWaveNumber(int index, int total) {
    engine::Text* text = waveIndexText.Get();
    if (text == nullptr) return;
    // "{0} / {1}", written into a reserved buffer.
    char buffer[32];
    // to_chars writes no terminator, so the returned end pointer bounds the text. Index 0 of 5
    // reads "1 / 5".
    const std::to_chars_result wave = std::to_chars(buffer, buffer + sizeof buffer, index + 1);
    _text.assign(buffer, wave.ptr);
    _text.append(" / ");
    // The buffer can be reused because _text already holds its own copy of the wave digits.
    const std::to_chars_result waves = std::to_chars(buffer, buffer + sizeof buffer, total);
    _text.append(buffer, waves.ptr);
    text->SetText(_text);
}

void WavesBarController::StartCountDown(int seconds, CountdownController::Callback callbackOnExpired) {
    if (CountdownController* timer = countdown.Get()) timer->StartCountdown(seconds, std::move(callbackOnExpired));
}

void WavesBarController::StopCountDown() {
    if (CountdownController* timer = countdown.Get()) timer->StopCountdown();
}

} // namespace quarnis
