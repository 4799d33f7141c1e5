#pragma once
// The remote switch of session recording; a member the remote value leaves out keeps its default.

namespace quarnis {

struct SessionRecordingRemoteConfig {
    bool enabled = false;
    // Travels with the value; no rule reads it.
    bool allow_new_users = true;
    float chance_to_record_user = 0.0002f;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("allow_new_users", allow_new_users);
        v("chance_to_record_user", chance_to_record_user);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
