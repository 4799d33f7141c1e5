#pragma once
// The asset the ordered loader works through: the name of the scene that holds the system's objects
// and the ordered sections.

#include "persistence/startup/LoadOrderSection.h"

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace quarnis {

class LoadOrderDefinition : public engine::Asset {
public:
    std::string ManagersSceneName;
    std::vector<LoadOrderSection> LoadSections;

    template <class V>
    void Fields(V& v) {
        v("ManagersSceneName", ManagersSceneName);
        v("LoadSections", LoadSections);
    }
};

} // namespace quarnis
