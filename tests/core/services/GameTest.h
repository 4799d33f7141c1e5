#pragma once
// The clean engine world of EngineTest with a DefaultGame woken on its own scene object, and small
// services that record their frame-loop calls into the shared log.

#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"
#include "core/services/IApplicationPauseHandler.h"
#include "core/services/IApplicationQuitHandler.h"
#include "core/services/IService.h"
#include "core/services/IUpdateHandler.h"

#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <functional>
#include <string>

namespace quarnis::test {

using engine::test::EventLog;

class IFoo : public IService {
public:
    virtual std::string Name() const = 0;
};
class IBar : public IService {};

// A plain service under any of its interfaces; records its frame-loop calls.
class Foo : public IFoo,
            public IBar,
            public IUpdateHandler,
            public IApplicationPauseHandler,
            public IApplicationQuitHandler {
public:
    Foo(std::string name, EventLog& log) : _name(std::move(name)), _log(log) {}
    std::string Name() const override { return _name; }
    std::function<void()> onUpdate;

    void HandleUpdate() override {
        _log.push_back("Update:" + _name);
        if (onUpdate) onUpdate();
    }
    void HandleApplicationPause(bool paused) override { _log.push_back((paused ? "Pause:" : "Resume:") + _name); }
    void HandleApplicationQuit() override { _log.push_back("Quit:" + _name); }

private:
    std::string _name;
    EventLog& _log;
};

class GameTest : public engine::test::EngineTest {
protected:
    GameTest() { game = NewGame<DefaultGame>("Game"); }

    template <class G>
    static G* NewGame(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<G>();
    }

    Foo* NewFoo(const std::string& name) {
        owned.push_back(std::make_unique<Foo>(name, log));
        return owned.back().get();
    }

    std::vector<std::unique_ptr<Foo>> owned;
    DefaultGame* game = nullptr;
};

} // namespace quarnis::test
