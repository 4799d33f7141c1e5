/*
 * Forwards steps, pauses and the quit to FrameLoop, with _paused and _quit guarding against
 * repeated or late deliveries.
 */
#include "engine/backends/HeadlessDriver.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"

namespace engine {

HeadlessDriver::HeadlessDriver(float frameTime) : _frameTime(frameTime) { SetMainThread(); }

void HeadlessDriver::Step(float dt) {
    if (_quit) return;
    FrameLoop::RunFrame(dt);
    // A quit asked for during the frame is carried out once the frame is over.
    if (Application::QuitRequested()) Quit();
}

void HeadlessDriver::Run(int frames) {
    // _quit is tested before each frame, so a quit in the third frame of Run(10) ends it there.
    for (int i = 0; i < frames && !_quit; ++i) Step();
}

void HeadlessDriver::Pause() {
    if (_paused || _quit) return;
    _paused = true;
    FrameLoop::DeliverPause(true);
}

void HeadlessDriver::Resume() {
    if (!_paused || _quit) return;
    _paused = false;
    FrameLoop::DeliverPause(false);
}

void HeadlessDriver::Quit() {
    if (_quit) return;
    // Set before the teardown so that a Quit or Step made during it returns at once.
    _quit = true;
    FrameLoop::DeliverQuitAndTearDown();
}

} // namespace engine
