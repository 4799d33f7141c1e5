#pragma once
// The close button of the in-run window that ends the run: the run is finished with a surrender, then
// the window closes as with any close button.

#include "view/windows/utilities/CloseWindowButton.h"

namespace quarnis {

class SurrenderButton : public CloseWindowButton {
public:
    void OnClicked() override;

    template <class V>
    void Fields(V& v) {
        CloseWindowButton::Fields(v);
    }
};

} // namespace quarnis
