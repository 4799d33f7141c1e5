#pragma once
// The application's settings and its link to the device: names, data folder, frame rate, platform,
// and the requests (open a link, quit) that the frame driver and tests read back.

#include "base/runtime/CallbackList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
    Other
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Application {
public:
    static const std::string& ProductName();
    static void SetProductName(std::string_view name);
    static const std::string& CompanyName();
    static void SetCompanyName(std::string_view name);
    static const std::string& Version();
    static void SetVersion(std::string_view version);
    // The identifier the stores know the app by (its store page is found with it).
    static const std::string& Identifier();
    static void SetIdentifier(std::string_view identifier);

    // -1 until set: the platform's own default (not 60).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool RunInBackground();
    static void SetRunInBackground(bool value);
    // Seconds, or SleepTimeout::NeverSleep / SleepTimeout::SystemSetting.
    static int ScreenSleepTimeout();
    static void SetScreenSleepTimeout(int value);

    // The folder given with SetPersistentDataPath (from --data-dir), otherwise
    // $XDG_DATA_HOME/<company>/<product> or ~/.local/share/<company>/<product>. The folder may not
    // exist yet; writers create it. An empty path restores the default.
    static std::string PersistentDataPath();
    // The same into `out`, reusing its storage: what a per-frame caller uses to stay allocation-free.
    static void PersistentDataPathInto(std::string& out);
    static void SetPersistentDataPath(std::string_view path);
    // Made once and kept in the file "device-id" in the data folder.
    static const std::string& DeviceUniqueIdentifier();

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();
    static bool IsPlaying();
    static void SetIsPlaying(bool value);
    static bool IsEditor();
    static void SetIsEditor(bool value);
    static bool IsDebugBuild();
    static void SetIsDebugBuild(bool value);

    // Recorded in order and logged; nothing is opened.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();
    // Requests to show a file or folder in the desktop's file browser, recorded in order; nothing is
    // started.
    static void ShowInFileBrowser(std::string_view path);
    static const std::vector<std::string>& ShownInFileBrowser();

    // A request the frame driver reads; it does not stop anything by itself.
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int QuitExitCode();
    static void ClearQuitRequest();

    static base::runtime::CallbackList<void()>& LowMemory();
    // What the device does when it runs short of memory.
    static void RaiseLowMemory();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability value);
    static const std::string& SystemCopyBuffer();
    static void SetSystemCopyBuffer(std::string_view text);

    // Everything back to its start-up value, except the data folder, which is a launch parameter like
    // the command line it comes from. Registered with engine::Statics.
    static void ResetForTests();
};

} // namespace engine
