#pragma once
// Drives the engine in a desktop window: each Step takes the window's events into the engine's input,
// runs one frame through the headless driver (so the frame order and the fixed steps are the same as
// headless for the same inputs) and draws that frame's render record into the window.
//
// The mouse is one touch (finger 0): press, move while pressed, release, in screen pixels. Escape is
// the back key. Closing the window quits; losing focus or minimising pauses, regaining it resumes. The
// engine's Screen follows the window's drawable size, its safe area the whole window.
//
// Frames last 1 / Application::TargetFrameRate() seconds of game time (60 when it is not set); Run
// waits out the rest of each frame on the wall clock when paced, Step never waits.

#include "engine/backends/HeadlessDriver.h"
#include "engine/backends/desktop/RecordPainter.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine::desktop {

class WindowDriver {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "quarnis";
        // A hidden window still draws; tests use one.
        bool hidden = false;
        bool paced = true;
        std::string fontPath = TextCache::kDefaultFont;
    };

    // Whether a window can be opened here (a display and a video driver).
    static bool DisplayAvailable();

    // Throws std::runtime_error, naming what failed, when no window or renderer can be made. Without a
    // hardware renderer the software one is used, with one log line.
    explicit WindowDriver(const Options& options);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // One frame; ignored after quit.
    void Step();
    // Up to `frames` frames, fewer when the window is closed; frames < 0 runs until it is.
    void Run(int frames);
    bool HasQuit() const { return _frames.HasQuit(); }
    bool Paused() const { return _frames.Paused(); }
    HeadlessDriver& Frames() { return _frames; }

    // The last drawn frame as a PNG file; throws std::runtime_error naming the file when it cannot.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    void TakeEvents();
    void Take(const SDL_Event& event);
    void FollowDrawableSize();
    float FrameTime() const;

    HeadlessDriver _frames;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<RecordPainter> _painter;
    bool _paced;
    std::string _fontPath;
    bool _touching = false;
    bool _escapeDown = false;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
};

} // namespace engine::desktop
