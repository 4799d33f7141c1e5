#pragma once
// Shows the current language's sprite on an image when its view is shown: the first pair of its list
// whose language is the current one; without a match or an image nothing changes.

#include "visuals/scripts/LanguageSpritePair.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace quarnis {

class LanguageImageSwitcher : public AViewBehaviour {
public:
    engine::Ref<engine::Image> target;
    std::vector<LanguageSpritePair> definitions;

    // An authoring aid: a pair for every language of the localisation package.
    static std::vector<LanguageSpritePair> GetLanguages();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("target", target);
        v("definitions", definitions);
    }

protected:
    void OnShow() override;
};

} // namespace quarnis
