/*
 * Follows a loader's progress signal and rebuilds the whole report text at each signal. Start adds
 * the listener and OnDestroy removes it.
 */
#include "persistence/startup/LoadReportsDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(LoadReportsDisplay, "Vanto.Loading.LoadReportsDisplay", "Vanto", engine::ScriptBehaviour);

namespace {

// Used for adding and for removing, so that both bind the same object and method.
base::signals::Signal<float>::Callback Listener(LoadReportsDisplay* display) {
    return base::signals::Signal<float>::Callback::Bind(display, &LoadReportsDisplay::OnProgress);
}

} // namespace

void LoadReportsDisplay::Awake() {
    if (engine::SceneObject* root = _Root.Get()) root->SetActive(false);
}

void LoadReportsDisplay::Start() {
    // An assigned loader takes precedence; the search runs only for an empty reference.
    if (!_Loader) _Loader = AGameLoader::FindFirst();
    if (AGameLoader* loader = _Loader.Get()) loader->SignalOnProgressChanged.AddListener(Listener(this));
}

void LoadReportsDisplay::OnDestroy() {
    if (AGameLoader* loader = _Loader.Get()) loader->SignalOnProgressChanged.RemoveListener(Listener(this));
    _Loader.Reset();
}

void LoadReportsDisplay::OnProgress(float) {
    AGameLoader* loader = _Loader.Get();
    engine::RichTextLabel* label = _TextArea.Get();
    if (loader == nullptr || label == nullptr) return;
    std::string text;
    const auto& reports = loader->CurrentLoadReports();
    // Walking backwards puts the last report on top: A, B, C is shown as C, B, A.
    for (auto report = reports.rbegin(); report != reports.rend(); ++report) text += report->ToString() + "\n";
    label->SetText(std::move(text));
}

} // namespace quarnis
