// The game's executable: loads the first scene of the loader settings (the game object, the game's
// loader and the loading screen) and steps its frames, in a desktop window when the desktop backend is
// built and a display is present, headless otherwise.
//   --help           prints the usage and exits
//   --version        prints the version and exits
//   --frames N       steps N frames, then quits (headless default: 60, one simulated second; a window
//                    runs until it is closed)
//   --headless       never opens a window
//   --screenshot F   writes the last drawn frame as a PNG file F (needs the desktop backend)
//   --places F       writes where the last drawn frame put each sprite and UI graphic, with its
//                    object's path, to the text file F (engine/backends/desktop/RecordPlaces.h)
//   --data-dir DIR   the folder for preferences and saves
//   --assets DIR     the game's content (default: the "assets" folder beside the executable)
//   --autoplay       the scripted player plays (app/autoplay/ScriptedPlayer.h); without it the mouse
//                    plays in a window
//   --hard           with --autoplay, the scripted player switches the play screen to Hard and presses
//                    Play itself once its other visits are done
//   --clock T        the device clock starts at the local time T (YYYY-MM-DDTHH:MM:SS) and moves on
//                    with the simulated frames (app/autoplay/FrameClock.h); without it the machine's clock
// The run also ends when the game asks to quit.
#include "app/BuildInfo.h"
#include "app/autoplay/FrameClock.h"
#include "app/autoplay/ScriptedPlayer.h"

#include "menus/windows/LanguagePreference.h"

#include "runs/worlds/WorldDifficultySetting.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/BackgroundWriter.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/scenes/SceneManager.h"

#if QUARNIS_DESKTOP
#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/backends/desktop/RecordReadback.h"
#include "engine/backends/desktop/WindowDriver.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderRecord.h"
#include "platform/sdk/store/Store.h"

#include <algorithm>
#endif

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kDefaultFrames = 60;

// An empty problem when the text is a count of 0 or more that fits an int.
std::string ParseCount(std::string_view option, std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (ec == std::errc::result_out_of_range && digits)
        return std::string(option) + " " + std::string(text) + " is too large (at most " +
               std::to_string(std::numeric_limits<int>::max()) + ")";
    if (ec != std::errc() || ptr != end || out < 0)
        return std::string(option) + " needs a whole number of frames, 0 or more";
    return {};
}

constexpr std::string_view kUsage =
    "usage: quarnis [--help] [--version] [--frames N] [--headless] [--screenshot FILE] [--places FILE]\n"
    "               [--data-dir DIR] [--assets DIR] [--autoplay [--hard]] [--clock YYYY-MM-DDTHH:MM:SS]\n";
constexpr std::string_view kOptions =
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "  --frames N       step N frames, then quit (headless default 60, one simulated second;\n"
    "                   a window runs until it is closed)\n"
    "  --headless       never open a window\n"
    "  --screenshot F   write the last drawn frame as the PNG file F\n"
    "  --places F       write where the last drawn frame put each sprite and UI graphic to the\n"
    "                   text file F: one line each, kind, x, y, width, height (pixels from the\n"
    "                   top left) and its object's path\n"
    "  --data-dir DIR   the folder for preferences and saves (default below)\n"
    "  --assets DIR     the game's content (default: the assets folder beside the executable)\n"
    "  --autoplay       a scripted player plays the game (as many frames as --frames, a window\n"
    "                   without --frames until it is closed, not paced); without it the mouse plays\n"
    "  --hard           with --autoplay: once its visits are done the scripted player switches\n"
    "                   the play screen to Hard (when hard mode is unlocked) and presses Play\n"
    "  --clock T        start the device clock at the local time T, written YYYY-MM-DDTHH:MM:SS,\n"
    "                   and move it on with the simulated frames (default: the machine's clock);\n"
    "                   two launches on one data folder with clocks a day apart play a day later\n";

// The folder the saves go to without --data-dir: the engine's persistent data path, from
// $XDG_DATA_HOME or $HOME/.local/share.
void PrintDefaultDataFolder() {
    std::cout << "\nWithout --data-dir, preferences and saves are kept in\n  "
              << engine::Application::PersistentDataPath() << '\n';
}

// Empty when the folder exists or can be made and a file can be written in it, else why not. Checked
// before anything loads: every store and the preferences write there, and a game that cannot keep
// them must not be played as if it did.
std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot be created (" + error.message() + ")";
    const std::filesystem::path probe = folder / ".quarnis-write-check";
    {
        std::ofstream out(probe, std::ios::trunc);
        out << "check\n";
        out.flush();
        if (!out) return "cannot be written (" + std::string(std::strerror(errno)) + ")";
    }
    std::filesystem::remove(probe, error);
    return {};
}

int Usage(std::string_view problem) {
    std::cerr << "quarnis: " << problem << '\n' << kUsage;
    return 2;
}

#if QUARNIS_DESKTOP
// The last frame's record drawn off screen at the screen's size.
void SaveHeadlessScreenshot(const std::string& file) {
    engine::desktop::OffscreenTarget picture(std::max(engine::Screen::Width(), 1),
                                             std::max(engine::Screen::Height(), 1));
    engine::desktop::RecordPainter painter(picture.Renderer());
    painter.Draw(engine::RenderRecord::Last(), picture.Width(), picture.Height());
    picture.SavePng(file);
}

// Where the last frame's record put its entries, on a target of the screen's height.
void SavePlaces(const std::string& file) {
    std::ofstream out(file);
    if (out) {
        engine::desktop::RecordPlaces::Write(
            engine::desktop::RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height()), out);
    }
    if (!out) throw std::runtime_error("cannot write the places to '" + file + "'");
}
#endif

} // namespace

int main(int argc, char** argv) {
    int frames = kDefaultFrames;
    bool framesGiven = false;
    bool headless = false;
    bool autoplay = false;
    bool hard = false;
    std::string screenshot;
    std::string places;
    std::optional<base::runtime::DateTime> clockStart;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << kOptions;
            PrintDefaultDataFolder();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "quarnis " << app::kVersion << '\n';
            return 0;
        }
        if (arg == "--headless") {
            headless = true;
            continue;
        }
        if (arg == "--autoplay") {
            autoplay = true;
            continue;
        }
        if (arg == "--hard") {
            hard = true;
            continue;
        }
        if (arg == "--frames" || arg == "--data-dir" || arg == "--assets" || arg == "--screenshot" ||
            arg == "--places" || arg == "--clock") {
            if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
            std::string_view value = argv[++i];
            // "--data-dir --headless" forgot the folder: the next option is not taken for one.
            if (value.starts_with("--"))
                return Usage(std::string(arg) + " needs a value, not the option " + std::string(value));
            if (arg == "--data-dir") {
                engine::Application::SetPersistentDataPath(value);
            } else if (arg == "--assets") {
                engine::Resources::SetAssetsRoot(value);
            } else if (arg == "--screenshot") {
                screenshot = value;
            } else if (arg == "--places") {
                places = value;
            } else if (arg == "--clock") {
                base::runtime::DateTime start;
                if (!quarnis::autoplay::FrameClock::TryParseLocal(value, start))
                    return Usage("--clock needs a local time written YYYY-MM-DDTHH:MM:SS, not " + std::string(value));
                clockStart = start;
            } else if (const std::string problem = ParseCount(arg, value, frames); !problem.empty()) {
                return Usage(problem);
            } else {
                framesGiven = true;
            }
            continue;
        }
        return Usage("unknown argument " + std::string(arg));
    }

    if (hard && !autoplay) return Usage("--hard is an option of --autoplay");
#if !QUARNIS_DESKTOP
    if (!screenshot.empty() || !places.empty())
        return Usage("--screenshot and --places need the desktop backend, which this build does not have");
#endif

    const std::string dataFolder = engine::Application::PersistentDataPath();
    if (const std::string problem = DataFolderProblem(dataFolder); !problem.empty()) {
        std::cerr << "quarnis: cannot save: the data folder '" << dataFolder << "' " << problem
                  << "; choose another with --data-dir\n";
        return 1;
    }

    // The saves are written on a thread of their own from here on; the guard waits for the last of
    // them on every way out.
    quarnis::BackgroundWriter::SetEnabled(true);
    struct WritesGuard {
        ~WritesGuard() { quarnis::BackgroundWriter::SetEnabled(false); }
    } writesGuard;
    engine::Application::SetIsPlaying(true);
    // The device clock from the first frame on; the machine's offset stays the local one.
    if (clockStart)
        base::runtime::DateTime::SetClock(
            std::make_shared<quarnis::autoplay::FrameClock>(*clockStart, base::runtime::SystemClock().LocalOffset()));
#if QUARNIS_DESKTOP
    // Reading the screen (a screenshot the game takes) shows the drawn record, in a window or not.
    engine::desktop::RecordReadback::Install();
    struct ReadbackGuard {
        ~ReadbackGuard() { engine::desktop::RecordReadback::Uninstall(); }
    } readbackGuard;
    std::unique_ptr<engine::desktop::WindowDriver> window;
    if (!headless && !engine::desktop::WindowDriver::DisplayAvailable()) {
        std::cerr << "quarnis: no display found (DISPLAY and WAYLAND_DISPLAY are not set or cannot be "
                     "reached); running headless\n";
    } else if (!headless) {
        try {
            window = std::make_unique<engine::desktop::WindowDriver>(engine::desktop::WindowDriver::Options{});
        } catch (const std::exception& error) {
            std::cerr << "quarnis: no window (" << error.what() << "), running headless\n";
        }
    }
    // In a window the player answers the store's purchases.
    platform::sdk::store::Store::SetWindowed(window != nullptr);
    std::unique_ptr<engine::HeadlessDriver> own = window ? nullptr : std::make_unique<engine::HeadlessDriver>();
    engine::HeadlessDriver& driver = window ? window->Frames() : *own;
#else
    (void)headless;
    engine::HeadlessDriver driver;
#endif
    // A wrong --assets folder is named as such, not as settings without a first scene.
    if (!engine::Resources::HasFile(quarnis::GlobalData::FILE_PATH)) {
        std::error_code ignored;
        const std::filesystem::path tried = std::filesystem::absolute(engine::Resources::AssetsRoot(), ignored);
        std::cerr << "quarnis: no game content in '" << tried.string() << "': it holds no "
                  << quarnis::GlobalData::FILE_PATH << ".json (is --assets the game's assets folder?)\n";
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    std::string firstScene;
    try {
        firstScene = quarnis::LoaderSettings::MasterScene();
    } catch (const std::exception& error) {
        std::cerr << "quarnis: the loader settings could not be read: " << error.what() << '\n';
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    if (firstScene.empty() || !engine::SceneManager::CanLoad(firstScene)) {
        std::cerr << "quarnis: no first scene to load (LoaderSettings MasterScene \"" << firstScene << "\")\n";
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    // The player's language before the first text shows.
    quarnis::LanguagePreference::ApplySaved();
    try {
        engine::SceneManager::LoadScene(firstScene, engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        std::cerr << "quarnis: the first scene \"" << firstScene << "\" could not be loaded: " << error.what() << '\n';
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    // Bad data met during a frame (a template the loading instantiates) ends the run with its error,
    // never with a crash.
    try {
        // The scripted player injects each frame's pointer events before the frame that takes them.
        std::unique_ptr<quarnis::autoplay::ScriptedPlayer> player;
        if (autoplay) {
            // It also plays the day's task once the events are open, so that the events screen is played,
            // and glances at the energy and settings windows.
            quarnis::autoplay::ScriptedPlayer::Options options;
            options.playDailyTasks = true;
            options.glanceAtWindows = true;
            if (hard) {
                options.startRuns = true;
                options.difficulty = quarnis::WorldDifficultySetting::Hard;
            }
            player = std::make_unique<quarnis::autoplay::ScriptedPlayer>(options);
        }
#if QUARNIS_DESKTOP
        if (window && player) {
            for (int frame = 0; (!framesGiven || frame < frames) && !window->HasQuit(); ++frame) {
                player->Update();
                window->Step();
            }
        } else if (window) {
            window->Run(framesGiven ? frames : -1);
        } else
#endif
            for (int frame = 0; frame < frames && !engine::Application::QuitRequested(); ++frame) {
                if (player) player->Update();
                driver.Step();
            }
        player.reset();
    } catch (const std::exception& error) {
        std::cerr << "quarnis: " << error.what() << '\n';
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
    const bool asked = engine::Application::QuitRequested();
    // A window shows the player what is missing; a headless run has no one to show it to, so it fails.
    bool shown = false;
#if QUARNIS_DESKTOP
    shown = window != nullptr;
#endif
    if (!shown && !engine::SceneManager::MissingSceneFiles().empty()) {
        std::cerr << "quarnis: the scene file " << engine::SceneManager::MissingSceneFiles().front() << " is missing\n";
        driver.Quit();
        engine::Application::SetIsPlaying(false);
        return 1;
    }
#if QUARNIS_DESKTOP
    if (!screenshot.empty() || !places.empty()) {
        try {
            if (!screenshot.empty() && window) {
                window->SaveScreenshot(screenshot);
            } else if (!screenshot.empty()) {
                SaveHeadlessScreenshot(screenshot);
            }
            if (!places.empty()) SavePlaces(places);
        } catch (const std::exception& error) {
            std::cerr << "quarnis: " << error.what() << '\n';
            driver.Quit();
            engine::Application::SetIsPlaying(false);
            return 1;
        }
    }
#endif
    driver.Quit();
    engine::Application::SetIsPlaying(false);
    return asked ? engine::Application::QuitExitCode() : 0;
}
