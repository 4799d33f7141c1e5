#pragma once
// Opens a web address when the button on its object is clicked: in the default browser, or in the app
// registered for the address. An empty address opens nothing.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class OpenWebsiteButton : public engine::ScriptBehaviour {
public:
    const std::string& GetURL() const { return _AndroidURL; }

    template <class V>
    void Fields(V& v) {
        v("_AndroidURL", _AndroidURL);
        v("_IosURL", _IosURL);
    }

protected:
    // Without a button on its object it logs an error and listens to nothing.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    // The button on its object, found on first use.
    engine::Button* GetButton();

    std::string _AndroidURL;
    // Kept with the designer data; not read on this platform.
    std::string _IosURL;
    engine::Ref<engine::Button> _button;
    bool _buttonLooked = false;
};

} // namespace quarnis
