#pragma once
// Drives the engine without a window: each Step runs one frame of engine/core/FrameLoop.h (the frame
// order is written down there) with a fixed or given frame time. Pause, resume and quit are injected
// by tests and by the app; Application::Quit() during a frame quits after that frame. After Quit the
// driver runs no more frames.

namespace engine {

class HeadlessDriver {
public:
    // Frame time in seconds for Step() and Run(); the main thread becomes the calling one.
    explicit HeadlessDriver(float frameTime = 1.0f / 60.0f);

    float FrameTime() const { return _frameTime; }
    void SetFrameTime(float frameTime) { _frameTime = frameTime; }

    void Step() { Step(_frameTime); }
    // One frame of dt seconds; ignored after Quit.
    void Step(float dt);
    void Run(int frames);

    // OnApplicationPause(true) to every awake behaviour; frames still run while paused when stepped.
    void Pause();
    // OnApplicationPause(false); does nothing unless paused.
    void Resume();
    bool Paused() const { return _paused; }
    // OnApplicationQuit to every awake behaviour, then every object is destroyed. Once only.
    void Quit();
    bool HasQuit() const { return _quit; }

private:
    float _frameTime;
    bool _paused = false;
    bool _quit = false;
};

} // namespace engine
