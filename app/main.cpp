// The game's executable: loads the first scene of the loader settings (the game object, the game's
// loader and the loading screen) and steps frames headless.
//   --help           prints the usage and exits
//   --version        prints the version and exits
//   --frames N       steps N frames of the first scene, then quits (default: 60, one simulated second)
//   --data-dir DIR   the folder for preferences and saves
//   --assets DIR     the game's content (default: the "assets" folder beside the executable)
// The run also ends when the game asks to quit.
#include "app/BuildInfo.h"

#include "persistence/startup/LoaderSettings.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/scenes/SceneManager.h"

#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int kDefaultFrames = 60;

bool ParseCount(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

constexpr std::string_view kUsage =
    "usage: quarnis [--help] [--version] [--frames N] [--data-dir DIR] [--assets DIR]\n";
constexpr std::string_view kOptions =
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "  --frames N       step N frames, then quit (default 60, one simulated second)\n"
    "  --data-dir DIR   the folder for preferences and saves\n"
    "  --assets DIR     the game's content (default: the assets folder beside the executable)\n";

int Usage(std::string_view problem) {
    std::cerr << "quarnis: " << problem << '\n' << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int frames = kDefaultFrames;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << kOptions;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "quarnis " << app::kVersion << '\n';
            return 0;
        }
        if (arg == "--frames" || arg == "--data-dir" || arg == "--assets") {
            if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
            std::string_view value = argv[++i];
            if (arg == "--data-dir") {
                engine::Application::SetPersistentDataPath(value);
            } else if (arg == "--assets") {
                engine::Resources::SetAssetsRoot(value);
            } else if (!ParseCount(value, frames)) {
                return Usage("--frames needs a whole number of frames, 0 or more");
            }
            continue;
        }
        return Usage("unknown argument " + std::string(arg));
    }

    engine::Application::SetIsPlaying(true);
    engine::HeadlessDriver driver;
    const std::string firstScene = quarnis::LoaderSettings::MasterScene();
    if (firstScene.empty() || !engine::SceneManager::CanLoad(firstScene)) {
        std::cerr << "quarnis: no first scene to load (LoaderSettings MasterScene \"" << firstScene << "\")\n";
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    try {
        engine::SceneManager::LoadScene(firstScene, engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        std::cerr << "quarnis: the first scene \"" << firstScene << "\" could not be loaded: " << error.what() << '\n';
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    for (int frame = 0; frame < frames && !engine::Application::QuitRequested(); ++frame) driver.Step();
    const bool asked = engine::Application::QuitRequested();
    driver.Quit();
    engine::Application::SetIsPlaying(false);
    return asked ? engine::Application::QuitExitCode() : 0;
}
