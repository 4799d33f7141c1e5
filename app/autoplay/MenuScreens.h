#pragma once
// What the scripted player reads of the menus between runs: the settled screen, whether a window is
// open, the button that changes to a screen and the button that opens a window.

#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

struct MenuScreens {
    // The screen shown and settled, if any.
    static std::optional<std::string> Shown();
    static bool AnyWindowOpen();
    // A shown, interactable button that changes to the screen (the navigation bar's first), or null.
    static engine::Button* ChangeTo(const std::string& screen);
    // A shown, interactable button that opens the window of that id, or null.
    static engine::Button* OpenWindow(const std::string& windowID);
};

} // namespace quarnis::autoplay
