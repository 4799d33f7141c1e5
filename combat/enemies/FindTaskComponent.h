#pragma once
// The component a task works on, taken from its tree's object when the task loads. A task whose object
// lacks it says so once, naming the object and the task, and then does nothing.

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/behaviour/Task.h"

#include <string>
#include <string_view>

namespace quarnis {

template <class T>
T* FindTaskComponent(const platform::behaviour::Task& task, std::string_view typeName) {
    engine::SceneObject* object = task.GetSceneObject();
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) {
        std::string message = "Task '" + task.DisplayName() + "' of '";
        message += object ? object->Name() : std::string();
        message += "' finds no ";
        message += typeName;
        message += " on its object";
        engine::Log::Warning(message, object);
    }
    return found;
}

} // namespace quarnis
