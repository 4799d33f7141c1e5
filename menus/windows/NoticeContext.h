#pragma once
// What the notice window is opened with: an optional title, the text, an optional refund shown with it,
// and what to do when the player confirms.

#include "economy/records/IRewardInstance.h"

#include "base/runtime/Delegate.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

class NoticeContext {
public:
    using Action = base::runtime::Delegate<void()>;

    NoticeContext(std::string title, std::string text, std::shared_ptr<IRewardInstance> reward, Action onConfirm)
        : TitleText(std::move(title)), NoticeText(std::move(text)), RefundInstance(std::move(reward)),
          OnConfirmAction(std::move(onConfirm)) {}
    // Without a title.
    NoticeContext(std::string text, std::shared_ptr<IRewardInstance> reward, Action onConfirm)
        : NoticeText(std::move(text)), RefundInstance(std::move(reward)), OnConfirmAction(std::move(onConfirm)) {}

    std::optional<std::string> TitleText;
    std::string NoticeText;
    // None when the notice refunds nothing.
    std::shared_ptr<IRewardInstance> RefundInstance;
    // Empty when confirming does nothing more.
    Action OnConfirmAction;
};

} // namespace quarnis
