#pragma once
// The advert service of the window tests: a video button's video is asked for and watched to its end.
// Make it after the game object.

#include "services/ads/IAds.h"
#include "services/ads/VideoButton.h"

#include "tests/services/support/FakeAds.h"

#include "core/services/Services.h"

#include "engine/ui/Button.h"

namespace quarnis::test {

class WatchedVideos {
public:
    WatchedVideos() { RegisterService<IAds>(&ads); }
    ~WatchedVideos() { UnregisterService<IAds>(&ads); }
    WatchedVideos(const WatchedVideos&) = delete;
    WatchedVideos& operator=(const WatchedVideos&) = delete;

    void Watch(const VideoButton* button) {
        button->Button()->OnClick().Invoke();
        ads.FinishVideo(true);
    }

    FakeAds ads;
};

} // namespace quarnis::test
