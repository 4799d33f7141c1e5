#pragma once
// The hidden panel of the loading screen that lists the load reports, newest first. Its root is
// deactivated when created; the text is kept up to date all the same.

#include "persistence/startup/AGameLoader.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class LoadReportsDisplay : public engine::ScriptBehaviour {
public:
    engine::Ref<AGameLoader> _Loader;
    engine::Ref<engine::SceneObject> _Root;
    engine::Ref<engine::RichTextLabel> _TextArea;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnProgress(float progress);

    template <class V>
    void Fields(V& v) {
        v("_Loader", _Loader);
        v("_Root", _Root);
        v("_TextArea", _TextArea);
    }
};

} // namespace quarnis
