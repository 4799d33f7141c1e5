#include "view/transitions/ScreenTransitionUtils.h"

#include "view/windows/WindowManager.h"
#include "view/windows/backdrop/CachedRenderTextures.h"

#include "core/extensions/RectTransformExtensions.h"
#include "core/services/Services.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <string>
#include <typeinfo>

namespace quarnis {

namespace {

engine::RectTransform* BottomLayer() {
    WindowManager* windows = Service<WindowManager>();
    return windows != nullptr ? windows->BottomUI.Get() : nullptr;
}

template <class T>
engine::Ref<T>& Cached() {
    static engine::Ref<T> cached = [] {
        engine::Statics::Register(std::string("ScreenTransitionUtils.") + typeid(T).name(),
                                  [] { Cached<T>().Reset(); });
        return engine::Ref<T>();
    }();
    return cached;
}

template <class T>
T* FindOverlay(std::string_view name) {
    engine::RectTransform* layer = BottomLayer();
    if (layer == nullptr) return nullptr;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
        engine::SceneObject* child = layer->GetChild(i)->GetSceneObject();
        if (child->Name() == name) return child->GetComponent<T>();
    }
    return nullptr;
}

template <class T>
T* CreateOverlay(std::string_view name) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(std::string(name));
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    T* graphic = object->AddComponent<T>();
    if (engine::RectTransform* layer = BottomLayer()) rect->SetParent(layer, false);
    RectTransformExtensions::SetAnchor(rect, AnchorPresets::StretchAll, 0, 0);
    RectTransformExtensions::ResetOffset(rect);
    graphic->SetEnabled(false);
    return graphic;
}

template <class T>
T* GetOrCreate(T* (*find)(), T* (*create)()) {
    engine::Ref<T>& cached = Cached<T>();
    if (cached.Get() == nullptr) cached = find();
    if (cached.Get() == nullptr) cached = create();
    T* graphic = cached.Get();
    graphic->GetTransform()->SetAsLastSibling();
    return graphic;
}

} // namespace

engine::Image* ScreenTransitionUtils::GetOrCreateImage() {
    return GetOrCreate<engine::Image>(&TryFindingImage, &CreateImage);
}

engine::RawImage* ScreenTransitionUtils::GetOrCreateRawImage() {
    return GetOrCreate<engine::RawImage>(&TryFindingRawImage, &CreateRawImage);
}

engine::Image* ScreenTransitionUtils::TryFindingImage() { return FindOverlay<engine::Image>(kImageName); }

engine::RawImage* ScreenTransitionUtils::TryFindingRawImage() { return FindOverlay<engine::RawImage>(kRawImageName); }

engine::Image* ScreenTransitionUtils::CreateImage() { return CreateOverlay<engine::Image>(kImageName); }

engine::RawImage* ScreenTransitionUtils::CreateRawImage() { return CreateOverlay<engine::RawImage>(kRawImageName); }

std::shared_ptr<engine::RenderTexture>
ScreenTransitionUtils::ShowScreenshot(int downSample, engine::LayerMask ignoredLayers, engine::Color color) {
    std::shared_ptr<engine::RenderTexture> screenshot =
        CachedRenderTextures::CreateScreenshot(downSample, true, ~ignoredLayers.value);
    engine::RawImage* image = GetOrCreateRawImage();
    image->SetTexture(screenshot);
    image->SetEnabled(true);
    image->SetColor(color);
    return screenshot;
}

void ScreenTransitionUtils::TakeDownScreenshot(std::shared_ptr<engine::RenderTexture>& screenshot) {
    engine::RawImage* image = GetOrCreateRawImage();
    image->SetEnabled(false);
    image->SetTexture(nullptr);
    if (screenshot) CachedRenderTextures::ReleaseScreenshot(screenshot);
    screenshot.reset();
}

} // namespace quarnis
