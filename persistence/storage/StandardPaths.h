#pragma once
// The folders of saves, configuration and logs for the engine's platform (Android unless set). Each
// folder property creates the folder with its parents every time it is read, then returns it.
//
//   platform                       saves, configuration, logs
//   Android, iOS, any other        the engine's persistent data path, for all three
//   Windows player and editor      Documents/My Games/<product path>/Saves, .../Config, .../Logs
//   macOS player and editor        $HOME/Library/Application Support/<product path>/Saves, .../Config;
//                                  $HOME/Library/Logs/<product path>
//   Linux player                   ($XDG_DATA_HOME or $HOME/.local/share)/<product path>;
//                                  ($XDG_CONFIG_HOME or $HOME/.config)/<product path>; /var/log/<product
//                                  path>
//
// The product path is the company name (when IncludeCompanyName is set) and then the product name,
// each cleaned for use as a folder name.

#include <string>
#include <string_view>

namespace quarnis {

class StandardPaths {
public:
    static bool IncludeCompanyName();
    static void SetIncludeCompanyName(bool value);

    static std::string SaveDataDirectory();
    static std::string ConfigDirectory();
    static std::string LogDirectory();

    static std::string AppendProductPath(std::string_view path);
    // The path unchanged for an empty folder name, otherwise joined with the cleaned name.
    static std::string AppendDirectory(std::string_view path, std::string_view directory);
    // Every character a file name may not hold on the platform becomes "_".
    static std::string CleanForPath(std::string_view text);
};

} // namespace quarnis
