#pragma once
// What the events save keeps of one daily task: how often it was started in the current period.

namespace quarnis {

struct DailyTaskSaveData {
    int startCount = 0;

    template <class V>
    void JsonMembers(V& v) {
        v("startCount", startCount);
    }
};

// A daily task's holder of what one run of it would carry; nothing is carried yet.
struct DailyTaskTemporaryData {};

} // namespace quarnis
