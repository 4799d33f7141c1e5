#pragma once
// Loadable components for the staged-loader tests: routines of a given number of frames, with a
// progress per frame, that log when they start and end ("start:<tag>@<frame>", "end:<tag>@<frame>").

#include "persistence/loading/IHasAsyncLoadingRoutine.h"
#include "persistence/loading/IHasLoadingRoutine.h"
#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace quarnis::test {

std::vector<std::string>& LoaderLog();
// The frame of the first log entry "<what>:<tag>" (or a bare "<what>"), -1 when absent.
long long FrameOf(const std::string& entry);

class TestLoadable : public engine::ScriptBehaviour, public IHasLoadingRoutine {
public:
    int frames = 0;
    std::string tag;
    std::vector<float> progress; // reported in the frames of the routine, in turn
    bool destroySelf = false;

    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return _progress; }

    template <class V>
    void Fields(V& v) {
        v("frames", frames);
        v("tag", tag);
        v("progress", progress);
        v("destroySelf", destroySelf);
    }

protected:
    float _progress = 0.0f;
};

class TestAsyncLoadable : public TestLoadable, public IHasAsyncLoadingRoutine {
public:
    int asyncFrames = 0;
    engine::Routine AsyncLoadingRoutine() override;

    template <class V>
    void Fields(V& v) {
        TestLoadable::Fields(v);
        v("asyncFrames", asyncFrames);
    }
};

class OtherAsyncLoadable : public TestAsyncLoadable {};

class ThrowingLoadable : public engine::ScriptBehaviour, public IHasLoadingRoutine {
public:
    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return 0.0f; }
    template <class V>
    void Fields(V&) {}
};

class TestLoadableService : public ALoadableServiceManager<TestLoadableService> {
public:
    int frames = 0;
    template <class V>
    void Fields(V& v) {
        v("frames", frames);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
};

} // namespace quarnis::test
