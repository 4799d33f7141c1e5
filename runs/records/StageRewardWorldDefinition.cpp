#include "runs/records/StageRewardWorldDefinition.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include <utility>

namespace quarnis {

void StageRewardWorldDefinition::OnRemoteUpdate() {
    const std::weak_ptr<StageRewardWorldDefinition> self =
        std::static_pointer_cast<StageRewardWorldDefinition>(shared_from_this());
    RemoteDefinition.UpdateValue<std::vector<StageRewardDefinition>>(
        [self](const std::vector<StageRewardDefinition>& read, RemoteUpdateResolveResult result) {
            const std::shared_ptr<StageRewardWorldDefinition> definition = self.lock();
            if (definition && result == RemoteUpdateResolveResult::Success && !read.empty())
                definition->definitions = read;
        },
        TypeAllowList::Of<IRewardDefinition>(), true);
}

} // namespace quarnis
