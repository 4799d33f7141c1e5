/*
 * Supplies the routines that the loader tests run and the log that records them. Each step of a
 * tagged loadable becomes a line "<what>:<tag>@<frame>", which FrameOf searches to tell whether
 * and when it happened. The log is shared by the whole process and is emptied through a registered
 * reset function.
 */
#include "tests/persistence/startup/LoaderTestTypes.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"

#include <stdexcept>

namespace quarnis::test {

ENGINE_REGISTER_TYPE(TestLoadable, "Tests.Loader.TestLoadable", "Tests", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(TestAsyncLoadable, "Tests.Loader.TestAsyncLoadable", "Tests", TestLoadable);
ENGINE_REGISTER_TYPE(OtherAsyncLoadable, "Tests.Loader.OtherAsyncLoadable", "Tests", TestAsyncLoadable);
ENGINE_REGISTER_TYPE(ThrowingLoadable, "Tests.Loader.ThrowingLoadable", "Tests", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(TestLoadableService, "Tests.Loader.TestLoadableService", "Tests", engine::ScriptBehaviour);

std::vector<std::string>& LoaderLog() {
    // Created on first use, so it is ready whichever source file's static initialisers touch it
    // first.
    static std::vector<std::string> log;
    return log;
}

long long FrameOf(const std::string& entry) {
    for (const std::string& line : LoaderLog()) {
        // Splits at the last '@', so a tag may contain one itself: "start:x@12" yields 12 for
        // "start:x".
        const std::size_t at = line.rfind('@');
        if (line.substr(0, at) == entry) return std::stoll(line.substr(at + 1));
    }
    return -1;
}

namespace {
// The value is never of interest. Initialising it registers the reset at program start, before any
// test runs.
const bool s_statics = [] {
    engine::Statics::Register("tests.LoaderLog", [] { LoaderLog().clear(); });
    return true;
}();

void NoteLoaderStep(const std::string& what, const std::string& tag) {
    LoaderLog().push_back(what + ":" + tag + "@" + std::to_string(engine::Time::FrameCount()));
}
} // namespace

engine::Routine TestLoadable::LoadingRoutine() {
    NoteLoaderStep("start", tag);
    for (int i = 0; i < frames; ++i) {
        // With fewer progress values than frames, the last one stays in place for the remaining
        // frames.
        if (i < static_cast<int>(progress.size())) _progress = progress[static_cast<std::size_t>(i)];
        co_await engine::NextFrame{};
    }
    NoteLoaderStep("end", tag);
    // Comes last, after "end" is logged, because it destroys the object that this routine belongs
    // to.
    if (destroySelf) engine::Object::Destroy(GetSceneObject());
}

engine::Routine TestAsyncLoadable::AsyncLoadingRoutine() {
    NoteLoaderStep("async", tag);
    for (int i = 0; i < asyncFrames; ++i) co_await engine::NextFrame{};
    NoteLoaderStep("asyncEnd", tag);
}

engine::Routine ThrowingLoadable::LoadingRoutine() {
    // Waits a frame first, so the exception comes from a resumed routine and not from the call
    // that starts it.
    co_await engine::NextFrame{};
    throw std::runtime_error("loading failed on purpose");
}

engine::Routine TestLoadableService::ServiceLoadingRoutine() {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
}

} // namespace quarnis::test
