#pragma once
// A window animation made of independent segments run side by side (animator-driven or tweens). An
// opening first puts every segment to its closed look and starts them `OpenAnimationFramesDelay`
// frames later; it ends when every segment has reported. The controller listens only to the segments
// listed when it is created; a segment listed twice counts once.

#include "view/windows/AWindowAnimationController.h"
#include "view/windows/animations/AWindowAnimationSegment.h"
#include "view/windows/animations/WindowAnimationProgress.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class WindowAnimationController : public AWindowAnimationController {
public:
    int OpenAnimationFramesDelay = 2;
    std::vector<engine::Ref<AWindowAnimationSegment>> AnimationSegments;

    WindowAnimationState GetWindowAnimationState() const { return _progress.State; }

    bool IsOpened() const override { return _progress.State == WindowAnimationState::Opened; }
    bool IsAnimating() const override { return _progress.IsAnimating(); }
    void SetToOpenedState() override;
    void SetToClosedState() override;
    bool StartOpenAnimation(Action openFinishedCallback) override;
    bool StartCloseAnimation(Action closeFinishedCallback) override;
    void FinishAnimation() override;

    template <class V>
    void Fields(V& v) {
        v("OpenAnimationFramesDelay", OpenAnimationFramesDelay);
        v("AnimationSegments", AnimationSegments);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSegmentOpenFinished();
    void OnSegmentCloseFinished();
    void StartSegmentsOpening();
    // The live segments in list order, each once however often it is listed: a segment reports once.
    std::vector<AWindowAnimationSegment*> Segments() const;
    int CountSegments() const;

    WindowAnimationProgress _progress;
    std::vector<engine::Ref<AWindowAnimationSegment>> _listened;
};

} // namespace quarnis
