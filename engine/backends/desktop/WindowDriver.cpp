/*
 * Opens an SDL window and runs the engine in it frame by frame. Step drains SDL's event queue
 * through Take, which turns events into touches, keys, typed text, pauses or a quit, then lets the
 * HeadlessDriver run the frame, and last paints the newest render record and presents it. Run
 * repeats Step and sleeps off the spare time. The drawable size kept by FollowDrawableSize is
 * shared by the touch mapping, the painting and the screenshot.
 */
#include "engine/backends/desktop/WindowDriver.h"

#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::desktop {
namespace {

constexpr float kDefaultFrameRate = 60.0f;

// SDL's video, started once for the process and left running: stopping it unloads the display
// libraries, and starting it again for every window is slow.
bool StartVideo() {
    // The static keeps the first outcome, so a failed start is not tried again later in the
    // process.
    static const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    return started;
}

} // namespace

bool WindowDriver::DisplayAvailable() {
    // Without a display to reach, starting the video only makes the display libraries print their own
    // errors; a driver chosen by hand is still tried.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as not set.
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) return false;
    if (!StartVideo() || SDL_GetNumVideoDisplays() < 1) return false;
    // The drivers that draw to no screen do not count.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "offscreen" && driver != "dummy" && !driver.empty();
}

WindowDriver::WindowDriver(const Options& options)
    : _frames(1.0f / kDefaultFrameRate), _paced(options.paced), _fontPath(options.fontPath) {
    if (!StartVideo()) throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window) {
        const std::string error = SDL_GetError();
        throw std::runtime_error("cannot open a window: " + error);
    }
    // Hardware is tried first; only when that fails is the software renderer asked for, and only
    // when both fail does the constructor throw.
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) {
        Log::Warning(std::string("desktop: no hardware renderer (") + SDL_GetError() + "); drawing in software");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        // The message is copied before the window is destroyed, since further SDL calls may
        // replace it. The window is destroyed by hand because a constructor that throws never
        // reaches its destructor.
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw std::runtime_error("cannot make a renderer: " + error);
    }
    _painter = std::make_unique<RecordPainter>(_renderer, options.fontPath);
    // Gives Screen its size before the first frame runs.
    FollowDrawableSize();
}

WindowDriver::~WindowDriver() {
    // The painter draws through the renderer and the renderer into the window, so they are taken
    // down in that order.
    _painter.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

float WindowDriver::FrameTime() const {
    const int rate = Application::TargetFrameRate();
    // A target of 30 gives 1/30 s; zero or a negative target, such as the unset -1, gives 1/60 s.
    return 1.0f / (rate > 0 ? static_cast<float>(rate) : kDefaultFrameRate);
}

void WindowDriver::FollowDrawableSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // An empty size is ignored and the last good one kept, so the touch mapping and painting never
    // work with zero; an unchanged size leaves Screen and its safe area alone.
    if (width < 1 || height < 1 || (width == _drawableWidth && height == _drawableHeight)) return;
    _drawableWidth = width;
    _drawableHeight = height;
    Screen::SetSize(width, height);
    Screen::ResetSafeArea();
}

void WindowDriver::Take(const SDL_Event& event) {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // Window points into drawable pixels, origin bottom left.
    auto screen = [&](int x, int y) {
        // The half aims at the middle of the window point. With a 540×960 window on a 1080×1920
        // drawable, the top left point (0, 0) becomes (1, 1919).
        const float sx = static_cast<float>(_drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
        const float sy = static_cast<float>(_drawableHeight) / static_cast<float>(std::max(windowHeight, 1));
        return Vector2{(static_cast<float>(x) + 0.5f) * sx,
                       static_cast<float>(_drawableHeight) - (static_cast<float>(y) + 0.5f) * sy};
    };
    switch (event.type) {
    case SDL_QUIT: _frames.Quit(); break;
    case SDL_MOUSEBUTTONDOWN:
        // _touching pairs each Began with one Ended: a second press is ignored, and so are moves
        // and releases with no press before them.
        if (event.button.button == SDL_BUTTON_LEFT && !_touching) {
            _touching = true;
            Input::InjectTouch(0, TouchPhase::Began, screen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (_touching) Input::InjectTouch(0, TouchPhase::Moved, screen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _touching) {
            _touching = false;
            Input::InjectTouch(0, TouchPhase::Ended, screen(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // A held key sends repeated key-down events; only a change of state reaches Input.
        // Backspace below has no such check, so holding it goes on erasing.
        if (event.key.keysym.sym == SDLK_ESCAPE && down != _escapeDown) {
            _escapeDown = down;
            Input::InjectKey(KeyCode::Escape, down);
        }
        if (event.key.keysym.sym == SDLK_BACKSPACE && down) InputField::BackspaceFocused();
        break;
    }
    case SDL_TEXTINPUT: InputField::TypeIntoFocused(event.text.text); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: _frames.Pause(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: _frames.Resume(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: FollowDrawableSize(); break;
        default: break;
        }
        break;
    default: break;
    }
}

void WindowDriver::TakeEvents() {
    SDL_Event event;
    while (!_frames.HasQuit() && SDL_PollEvent(&event)) Take(event);
}

// Quit can come from before the call, from an event or from the frame itself, so it is checked
// after each stage; a frame that quits is not painted.
void WindowDriver::Step() {
    if (_frames.HasQuit()) return;
    TakeEvents();
    if (_frames.HasQuit()) return;
    _frames.Step(FrameTime());
    if (_frames.HasQuit()) return;
    _painter->Draw(RenderRecord::Last(), _drawableWidth, _drawableHeight);
    SDL_RenderPresent(_renderer);
}

void WindowDriver::Run(int frames) {
    for (int i = 0; (frames < 0 || i < frames) && !_frames.HasQuit(); ++i) {
        const Uint64 start = SDL_GetTicks64();
        Step();
        if (!_paced) continue;
        // Whole milliseconds, rounded down: at 60 frames a second the budget is 16 ms. The rate is
        // read after Step, so a change made in the frame counts at once. A frame that overruns is
        // not made up for later.
        const Uint64 budget = static_cast<Uint64>(FrameTime() * 1000.0f);
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
    }
}

void WindowDriver::SaveScreenshot(const std::filesystem::path& file) const {
    // The last record drawn again off screen: the same picture, whatever the window's renderer keeps.
    OffscreenTarget picture(std::max(_drawableWidth, 1), std::max(_drawableHeight, 1));
    // SDL textures belong to the renderer that made them, so the off-screen renderer needs a
    // painter of its own.
    RecordPainter painter(picture.Renderer(), _fontPath);
    painter.Draw(RenderRecord::Last(), picture.Width(), picture.Height());
    picture.SavePng(file);
}

} // namespace engine::desktop
