#pragma once
// The object presets of one named state.

#include "view/states/BaseStatePreset.h"

#include <string>

namespace quarnis {

class StatePreset : public BaseStatePreset {
public:
    std::string StateID;

    template <class V>
    void Fields(V& v) {
        v("StateID", StateID);
        BaseStatePreset::Fields(v);
    }
};

} // namespace quarnis
