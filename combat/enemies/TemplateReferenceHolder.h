#pragma once
// A definition asset that holds one object template, so that the template travels with the data that
// lists it; nothing reads it while the game runs.

#include "engine/assets/Asset.h"
#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class TemplateReferenceHolder : public engine::Asset {
public:
    std::shared_ptr<engine::Template> templateObject;

    template <class V>
    void Fields(V& v) {
        v("templateObject", templateObject);
    }
};

} // namespace quarnis
