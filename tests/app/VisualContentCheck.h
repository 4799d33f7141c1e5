#pragma once
// Checks the looks the game ships on its windows and screens: every dynamic material and colour
// animator has an image or a sprite renderer on its object to draw, every material animator, sweep and view switch
// finds the component it drives on its object, a sweep's own light texture resolves, every preset of a state control
// targets a dynamic material, and, once anything draws with a dynamic material, its preset materials name shader files
// that exist and the four light textures are there. A problem is the file, the field path inside it (object path "#"
// component type "." field) and what is wrong.

#include "tests/app/ContentProblem.h"

#include <vector>

namespace quarnis::test {

class VisualContentCheck {
public:
    // Every template and scene under the current assets root.
    static std::vector<ContentProblem> Check();
};

} // namespace quarnis::test
