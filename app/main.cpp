// The game's executable.
#include "app/BuildInfo.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--version") {
            std::cout << "quarnis " << app::kVersion << '\n';
            return 0;
        }
    }
    return 0;
}
