#pragma once
// Templates and terms the system needs from data, registered in the global data registry under this
// type: the preview template of the world background, and the term whose translation is a new
// player's name.

#include "persistence/globaldata/AGlobalDataObject.h"
#include "persistence/localisation/LocalizedTermSelector.h"

#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class StaticTemplates : public AGlobalDataObject<StaticTemplates> {
public:
    std::shared_ptr<engine::Template> WorldBkgPreviewTemplate;
    LocalizedTermSelector DefaultPlayerName;

    template <class V>
    void Fields(V& v) {
        v("WorldBkgPreviewTemplate", WorldBkgPreviewTemplate);
        v("DefaultPlayerName", DefaultPlayerName);
    }
};

} // namespace quarnis
