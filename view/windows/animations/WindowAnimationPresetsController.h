#pragma once
// A window animation that plays tween presets on the window's content, background and foreground
// objects (a part takes part only when its object is set). Without a close preset the opening is
// played backwards. `TimeScale` scales every duration and start delay of the presets.

#include "view/windows/AWindowAnimationController.h"
#include "view/windows/animations/TweenWindowAnimationPreset.h"
#include "view/windows/animations/WindowAnimationProgress.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace quarnis {

class WindowAnimationPresetsController : public AWindowAnimationController {
public:
    int OpenAnimationFramesDelay = 2;
    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::SceneObject> Background;
    engine::Ref<engine::SceneObject> Foreground;
    std::shared_ptr<TweenWindowAnimationPreset> OpenAnimationPreset;
    std::shared_ptr<TweenWindowAnimationPreset> CloseAnimationPreset;
    bool FlipOpenAnimation = false;
    bool FlipCloseAnimation = false;
    float TimeScale = 1.0f;

    WindowAnimationState GetWindowAnimationState() const { return _progress.State; }

    bool IsOpened() const override { return _progress.State == WindowAnimationState::Opened; }
    bool IsAnimating() const override { return _progress.IsAnimating(); }
    void SetToOpenedState() override;
    void SetToClosedState() override;
    // False (after reporting the opening finished) without an open preset.
    bool StartOpenAnimation(Action openFinishedCallback) override;
    // False (after running the callback) with neither preset.
    bool StartCloseAnimation(Action closeFinishedCallback) override;
    void FinishAnimation() override;

    template <class V>
    void Fields(V& v) {
        v("OpenAnimationFramesDelay", OpenAnimationFramesDelay);
        v("Content", Content);
        v("Background", Background);
        v("Foreground", Foreground);
        v("OpenAnimationPreset", OpenAnimationPreset);
        v("CloseAnimationPreset", CloseAnimationPreset);
        v("FlipOpenAnimation", FlipOpenAnimation);
        v("FlipCloseAnimation", FlipCloseAnimation);
        v("TimeScale", TimeScale);
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Every non-empty animation of the preset's taking-part groups, with the object it animates.
    template <class F>
    void ForEachAnimation(const TweenWindowAnimationPreset& preset, F&& visit) const;
    // Sets every animation of the preset to its start look, or its end look when `toEnd`.
    void SetLooks(const TweenWindowAnimationPreset& preset, bool toEnd) const;
    // Starts every animation of the preset, backwards when `back`; returns how many started.
    int Play(const TweenWindowAnimationPreset& preset, bool back, bool opening);
    int Count(const TweenWindowAnimationPreset& preset) const;
    void OpenStep();
    void CloseStep();

    WindowAnimationProgress _progress;
    std::vector<platform::tween::Tween> _currentTweeners;
    std::vector<platform::tween::Tween> _finishing;
};

} // namespace quarnis
