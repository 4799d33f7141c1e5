/*
 * Subscribes to a loader's progress signal on start, passes each value through ShowProgress, and
 * unsubscribes on destruction.
 */
#include "persistence/startup/ABaseLoaderDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseLoaderDisplay, "Vanto.Loading.ABaseLoaderDisplay", "Vanto", engine::ScriptBehaviour);

namespace {

// Start and OnDestroy both build their callback here, so the removal names the same object and
// method as the registration.
base::signals::Signal<float>::Callback Listener(ABaseLoaderDisplay* display) {
    return base::signals::Signal<float>::Callback::Bind(display, &ABaseLoaderDisplay::ShowProgress);
}

} // namespace

void ABaseLoaderDisplay::Start() {
    // Reset comes first, as ShowProgress would ignore 0 after any higher value.
    _currentPercentage = 0.0f;
    ShowProgress(0.0f);
    if (!_loader) _loader = AGameLoader::FindFirst();
    if (AGameLoader* loader = _loader.Get()) loader->SignalOnProgressChanged.AddListener(Listener(this));
}

void ABaseLoaderDisplay::OnDestroy() {
    if (AGameLoader* loader = _loader.Get()) loader->SignalOnProgressChanged.RemoveListener(Listener(this));
    _loader.Reset();
}

void ABaseLoaderDisplay::ShowProgress(float p) {
    if (p < _currentPercentage) return;
    _currentPercentage = p;
    if (engine::RichTextLabel* label = _LoadPercentageText.Get()) {
        // Truncates, so 0.999 shows 99%; 1.2 shows 100%, yet 1.2 is stored and a later 1.0 is
        // ignored.
        const int percent = static_cast<int>(std::clamp(p, 0.0f, 1.0f) * 100.0f);
        label->SetText(std::to_string(percent) + "%");
    }
    SetFillAmount(p);
}

} // namespace quarnis
