#pragma once
// The screen readback of a desktop build: the last frame's render record painted off screen at the
// screen's size. The app installs it, windowed or headless, so that reading the screen shows the game.

namespace engine::desktop {

class RecordReadback {
public:
    static void Install();
    static void Uninstall();
};

} // namespace engine::desktop
