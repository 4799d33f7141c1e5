#pragma once
// A small world for the floating messages: the global game object (unless the test has one), the two message pools, a
// message template (a root with the controller and a child text with its localiser) and the message service.

#include "runs/ui/MessageController.h"
#include "runs/ui/MessagesManager.h"

#include "combat/records/Pools.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <cstddef>
#include <vector>

namespace quarnis::test {

struct MessageWorld {
    // Without a global object of its own where the test has one already.
    explicit MessageWorld(bool withGame = true) {
        if (withGame) engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        inGame = &platform::spawnpool::SpawnPools::Create(Pools::InGameMessagesPoolID,
                                                          *engine::SceneObject::Create("InGamePool"));
        hints = &platform::spawnpool::SpawnPools::Create(Pools::HintMessagesPoolID,
                                                         *engine::SceneObject::Create("HintPool"));

        prototype = engine::SceneObject::Create("Message");
        engine::SceneObject* text = engine::SceneObject::CreateWith<engine::RectTransform>("Text");
        text->GetTransform()->SetParent(prototype->GetTransform(), false);
        auto* controller = prototype->AddComponent<MessageController>();
        controller->RectTransform = static_cast<engine::RectTransform*>(text->GetTransform());
        controller->MessageText = text->AddComponent<engine::RichTextLabel>();
        controller->MessageLocalize = text->AddComponent<platform::localisation::LabelLocalizer>();
        prototype->SetActive(false);

        manager = engine::SceneObject::Create("Messages")->AddComponent<MessagesManager>();
        manager->_messageTemplate = prototype;
    }

    // The messages a pool has made, shown or waiting, in the order made.
    static std::vector<MessageController*> MessagesOf(const platform::spawnpool::SpawnPool& pool) {
        std::vector<MessageController*> found;
        const engine::Transform* group = pool.Group();
        for (std::size_t i = 0; i < group->ChildCount(); ++i)
            found.push_back(group->GetChild(i)->GetSceneObject()->GetComponent<MessageController>());
        return found;
    }
    static engine::RichTextLabel* Label(const MessageController* message) { return message->MessageText.Get(); }

    platform::spawnpool::SpawnPool* inGame = nullptr;
    platform::spawnpool::SpawnPool* hints = nullptr;
    engine::SceneObject* prototype = nullptr;
    MessagesManager* manager = nullptr;
};

} // namespace quarnis::test
