// The window service's loading of window instances and its preloading.

#include "view/windows/WindowManager.h"

#include "view/windows/BaseWindowController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

namespace {

// Instances of a deactivated template are created inactive, so their creation work waits for their
// activation.
void DeactivateTemplate(const engine::Template& windowTemplate) {
    engine::SceneObject* prototype = windowTemplate.Prototype();
    if (prototype->ActiveSelf()) prototype->SetActive(false);
}

} // namespace

WindowManager::RecordPtr WindowManager::LoadWindow(const DefinitionPtr& definition) {
    RecordPtr record = _pool.GetWindowDetailFromPool();
    std::shared_ptr<engine::Template> windowTemplate;
    try {
        windowTemplate = engine::Resources::Load<engine::Template>(definition->ResourcePath);
        if (windowTemplate) DeactivateTemplate(*windowTemplate);
    } catch (...) {
        _pool.AddWindowDetailToPool(record);
        throw;
    }
    if (!windowTemplate) {
        _pool.AddWindowDetailToPool(record);
        return nullptr;
    }
    engine::SceneObject* root = engine::Instantiate(windowTemplate, MainUI.Get(), false);
    return AdoptInstance(std::move(record), root, definition);
}

WindowManager::RecordPtr WindowManager::AdoptInstance(RecordPtr record, engine::SceneObject* root,
                                                      const DefinitionPtr& definition) {
    BaseWindowController* controller = root->GetComponent<BaseWindowController>();
    if (controller == nullptr) {
        // Nothing would ever find or remove the copy again.
        engine::Object::Destroy(root);
        _pool.AddWindowDetailToPool(record);
        return nullptr;
    }
    record->SetRootSceneObject(root);
    record->SetRootRectTransform(dynamic_cast<engine::RectTransform*>(root->GetTransform()));
    record->SetWindowController(controller);
    const int id = WindowDetail::NextUniqueID();
    record->SetUniqueID(id);
    controller->SetUniqueWindowID(id);
    record->SetWindowDefinition(definition);
    if (definition->PoolingBehaviour == WindowHidingBehaviour::Hide && !root->ActiveSelf()) root->SetActive(true);
    _storage.AddWindowDetail(record);
    return record;
}

engine::Routine WindowManager::LoadWindowAsync(DefinitionPtr definition, bool isPreload) {
    RecordPtr record = _pool.GetWindowDetailFromPool();
    const std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(definition->ResourcePath);
    while (!request->IsDone()) co_await engine::NextFrame{};
    std::shared_ptr<engine::Template> windowTemplate;
    try {
        windowTemplate = request->GetAsset<engine::Template>();
        if (windowTemplate) DeactivateTemplate(*windowTemplate);
    } catch (...) {
        _pool.AddWindowDetailToPool(record);
        throw;
    }
    if (!windowTemplate) {
        _pool.AddWindowDetailToPool(record);
        co_return;
    }
    co_await engine::NextFrame{};
    engine::SceneObject* root = engine::Instantiate(windowTemplate, MainUI.Get(), false);
    record = AdoptInstance(std::move(record), root, definition);
    if (record && isPreload) PoolPreloaded(record);
}

void WindowManager::PoolPreloaded(const RecordPtr& record) {
    record->SetState(WindowState::Pooled);
    ClosedBehaviour(record, true);
}

void WindowManager::PreloadWindows() {
    if (!PreloadEnabled || !PreloadUserTurnedOn() || _windowsPreloadDone) return;
    // By index: a window's hooks may change the list.
    for (std::size_t i = 0; i < WindowDefinitions.size(); ++i) {
        const DefinitionPtr definition = WindowDefinitions[i];
        if (!definition || definition->PreloadSetting != WindowPreloadSetting::Preload) continue;
        if (RecordPtr record = LoadWindow(definition)) PoolPreloaded(record);
    }
    _windowsPreloadDone = true;
    _windowsPreloadedSignal.Dispatch();
}

WindowManager::RecordPtr WindowManager::PreloadWindowOnce(const DefinitionPtr& windowDefinition) {
    if (!windowDefinition) return nullptr;
    if (RecordPtr pooled = _storage.GetWindowDetail(windowDefinition.get(), WindowState::Pooled)) return pooled;
    RecordPtr record = LoadWindow(windowDefinition);
    if (record) PoolPreloaded(record);
    return record;
}

engine::Routine WindowManager::PreloadWindowsAsync(base::runtime::Delegate<void()> onFinished,
                                                   base::runtime::Delegate<void(float)> onProgress) {
    if (!PreloadEnabled || !PreloadUserTurnedOn()) {
        if (onFinished) onFinished();
        co_return;
    }
    if (_windowsPreloadDone) co_return;
    co_await engine::NextFrame{};
    int count = 0;
    if (onProgress) {
        for (const DefinitionPtr& definition : WindowDefinitions) {
            if (definition && definition->PreloadSetting == WindowPreloadSetting::Preload) ++count;
        }
    }
    int done = 0;
    for (std::size_t i = 0; i < WindowDefinitions.size(); ++i) {
        const DefinitionPtr definition = WindowDefinitions[i];
        if (!definition || definition->PreloadSetting != WindowPreloadSetting::Preload) continue;
        engine::Routine load = LoadWindowAsync(definition, true);
        co_await std::move(load);
        ++done;
        if (onProgress) onProgress(static_cast<float>(done) / static_cast<float>(count));
        co_await engine::NextFrame{};
    }
    _windowsPreloadDone = true;
    _windowsPreloadedSignal.Dispatch();
    if (onFinished) onFinished();
}

} // namespace quarnis
