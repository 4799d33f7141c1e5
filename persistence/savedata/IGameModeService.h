#pragma once
// Found in the service registry: the worlds service as the app save sees it. Setting the open count of
// an old install marks the tutorial completed through it (the worlds service then also switches to
// the default normal world).

namespace quarnis {

class IGameModeService {
public:
    virtual ~IGameModeService() = default;
    virtual void SetTutorialCompleted() = 0;
};

} // namespace quarnis
