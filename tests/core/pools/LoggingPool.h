/*
 * Adds a hook's name and the object's name to a list, in call order, before passing the call on to
 * PooledObjects, so the pool still works as usual while a test checks the sequence.
 */
#pragma once
// A pool that logs its hooks.

#include "core/pools/PooledObjects.h"

#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace quarnis::test {

class LoggingPool : public PooledObjects {
public:
    std::vector<std::string> hooks;

protected:
    void OnCreated(engine::SceneObject& object) override {
        hooks.push_back("OnCreated:" + object.Name());
        PooledObjects::OnCreated(object);
    }
    void OnTakenOut(engine::SceneObject& object) override {
        hooks.push_back("OnTakenOut:" + object.Name());
        PooledObjects::OnTakenOut(object);
    }
    void OnRecycled(engine::SceneObject& object) override {
        hooks.push_back("OnRecycled:" + object.Name());
        PooledObjects::OnRecycled(object);
    }
};

} // namespace quarnis::test
