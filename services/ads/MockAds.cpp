// The development parts of the advert service.
#include "services/ads/InitializeAdsDebugOptions.h"
#include "services/ads/MockAdverts.h"
#include "services/ads/MockInterstitialAds.h"
#include "services/ads/MockRewardedVideoAds.h"
#include "services/ads/MockUtils.h"

#include "core/extensions/RectTransformExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderMode.h"

#include <stdexcept>

namespace quarnis {

// The registered names are given as strings of their own: the classes live in the quarnis
// namespace but are registered under Vanto.Ads, so moving a class to another namespace does not
// change its registered name.
ENGINE_REGISTER_TYPE(MockAdverts, "Vanto.Ads.MockAdverts", "Vanto", AAdverts);
ENGINE_REGISTER_TYPE(MockInterstitialAds, "Vanto.Ads.MockInterstitialAds", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(MockRewardedVideoAds, "Vanto.Ads.MockRewardedVideoAds", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(InitializeAdsDebugOptions, "Vanto.Ads.InitializeAdsDebugOptions", "Vanto",
                     engine::ScriptBehaviour);

namespace {

// Being noreturn lets members that return a bool or a reference end in this call without a return
// statement. The caller gets a std::logic_error, for example "Load is not implemented by the
// development unit".
[[noreturn]] void NotImplemented(const char* member) {
    throw std::logic_error(std::string(member) + " is not implemented by the development unit");
}

} // namespace

// The base class wakes first, then the component asks for its own destruction. Destroy gets the
// component and not its scene object.
void MockAdverts::Awake() {
    AAdverts::Awake();
    engine::Object::Destroy(this);
}

void MockInterstitialAds::Load(const std::string&) { NotImplemented("Load"); }
bool MockInterstitialAds::ShowIfReady(const std::string&) { NotImplemented("ShowIfReady"); }
void MockInterstitialAds::LoadAndShow(const std::string&) { NotImplemented("LoadAndShow"); }
bool MockInterstitialAds::IsLoaded(const std::string&) const { NotImplemented("IsLoaded"); }
// There is no signal behind this member to refer to, so even subscribing throws.
base::signals::Signal<bool>& MockInterstitialAds::OnInterstitialLoadedChangeSignal() {
    NotImplemented("OnInterstitialLoadedChangeSignal");
}
base::signals::Signal<>& MockInterstitialAds::OnInterstitialClosedSignal() {
    NotImplemented("OnInterstitialClosedSignal");
}
base::signals::Signal<>& MockInterstitialAds::OnInterstitialFailedSignal() {
    NotImplemented("OnInterstitialFailedSignal");
}

void MockRewardedVideoAds::Load(const std::string&) { NotImplemented("Load"); }
bool MockRewardedVideoAds::ShowIfReady(const std::string&, const std::string&) { NotImplemented("ShowIfReady"); }
bool MockRewardedVideoAds::IsLoaded(const std::string&) const { NotImplemented("IsLoaded"); }
base::signals::Signal<bool>& MockRewardedVideoAds::OnVideoLoadedChangeSignal() {
    NotImplemented("OnVideoLoadedChangeSignal");
}
base::signals::Signal<std::string, bool>& MockRewardedVideoAds::OnVideoWatchResultSignal() {
    NotImplemented("OnVideoWatchResultSignal");
}
base::signals::Signal<>& MockRewardedVideoAds::OnVideoClosedSignal() { NotImplemented("OnVideoClosedSignal"); }

namespace {

// "ScreenBlocker" with its "Image"; the image's placement is left to the caller.
engine::SceneObject* Blocker(engine::Color backgroundColor, engine::RectTransform*& image) {
    // Both overloads share these steps: the root carries the canvas, and the image comes back
    // through the out parameter so that each overload can place it in its own way.
    engine::SceneObject* blocker = engine::SceneObject::CreateWith<engine::RectTransform>("ScreenBlocker");
    auto* canvas = blocker->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    blocker->AddComponent<engine::GraphicRaycaster>();
    // Nothing here removes the overlay again; it outlives scene changes until the holder of the
    // returned object destroys it.
    engine::Scenes::DontDestroyOnLoad(blocker);
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Image");
    // The cast is unchecked and relies on the object having been created with a RectTransform just
    // above.
    image = static_cast<engine::RectTransform*>(object->GetTransform());
    // Parenting precedes the callers' layout calls because anchors are fractions of the parent's
    // rectangle.
    image->SetParent(blocker->GetTransform(), false);
    object->AddComponent<engine::Image>()->SetColor(backgroundColor);
    return blocker;
}

} // namespace

engine::SceneObject* MockUtils::ShowBlockingOverlay(engine::Color backgroundColor) {
    engine::RectTransform* image = nullptr;
    engine::SceneObject* blocker = Blocker(backgroundColor, image);
    // Anchors on opposite corners with zero offsets make the image follow its parent: on a 1920 by
    // 1080 canvas it is 1920 by 1080, and it resizes with the canvas.
    image->SetAnchorMin({0.0f, 0.0f});
    image->SetAnchorMax({1.0f, 1.0f});
    image->SetOffsetMin({0.0f, 0.0f});
    image->SetOffsetMax({0.0f, 0.0f});
    return blocker;
}

engine::SceneObject* MockUtils::ShowBlockingOverlay(engine::Color backgroundColor, AnchorPresets anchor,
                                                    PivotPresets pivot, engine::Vector2 size) {
    engine::RectTransform* image = nullptr;
    engine::SceneObject* blocker = Blocker(backgroundColor, image);
    // Anchors must be set before the size, since the sizing calls work from the current anchors.
    // In a parent 1920 wide, a width of 300 is stored as 300 with point anchors but as -1620 with
    // anchors stretched from 0 to 1.
    RectTransformExtensions::SetAnchor(image, anchor);
    RectTransformExtensions::SetPivot(image, pivot);
    image->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    image->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    return blocker;
}

} // namespace quarnis
