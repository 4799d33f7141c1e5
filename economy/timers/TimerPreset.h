#pragma once
// Designer data for starting a timer: its id, duration in seconds and param.

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class TimerPreset : public engine::Asset {
public:
    std::string TimerID;
    float Duration = 0;
    std::string Param;

    template <class V>
    void Fields(V& v) {
        v("TimerID", TimerID);
        v("Duration", Duration);
        v("Param", Param);
    }
};

} // namespace quarnis
