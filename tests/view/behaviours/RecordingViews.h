#pragma once
// Views that write their hooks into a shared log ("OnShow:name"), and the small world the view tests
// build: objects under objects, each view added with its link settings before it wakes.

#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {

using engine::test::EventLog;

template <class Base>
class Recording : public Base {
public:
    Recording(std::string name, EventLog& log) : _name(std::move(name)), _log(log) {}

    const std::string& ViewName() const { return _name; }
    std::function<void()> onShow, onHide;
    // Stops the events with this id.
    std::string stopEvent;

protected:
    void OnShow() override {
        Base::OnShow();
        _log.push_back("OnShow:" + _name);
        if (auto call = onShow) call();
    }
    void OnHide() override {
        Base::OnHide();
        _log.push_back("OnHide:" + _name);
        if (auto call = onHide) call();
    }
    void HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue& param) override {
        Base::HandleGameEvent(eventID, stopPropagation, param);
        _log.push_back("Event:" + _name + ":" + std::string(eventID));
        stopPropagation = !stopEvent.empty() && eventID == stopEvent;
    }

private:
    std::string _name;
    EventLog& _log;
};

using RecordingView = Recording<AViewBehaviour>;
using RecordingParent = Recording<ParentViewBehaviour>;

class ViewTest : public engine::test::EngineTest {
protected:
    engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* object = engine::SceneObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        return object;
    }
    // A view on its own new object under `parent`, with its link type set before it wakes.
    template <class T>
    T* Add(const std::string& name, engine::SceneObject* parent = nullptr,
           ViewBehaviourLinkType link = ViewBehaviourLinkType::Dynamic) {
        return AddOn<T>(Object(name, parent), name, link);
    }
    template <class T>
    T* AddOn(engine::SceneObject* object, const std::string& name,
             ViewBehaviourLinkType link = ViewBehaviourLinkType::Dynamic) {
        engine::ConstructionBatch batch;
        T* view = object->AddComponent<T>(name, log);
        view->SetLinkType(link);
        return view;
    }
    static std::vector<ShowState> States(std::initializer_list<const ABaseViewBehaviour*> views) {
        std::vector<ShowState> out;
        for (const auto* v : views) out.push_back(v->GetShowState());
        return out;
    }
};

} // namespace quarnis::test
