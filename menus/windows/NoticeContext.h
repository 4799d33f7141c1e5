#pragma once
// What the notice window shows: an optional title, the text, the reward it tells of and what its
// confirm button does.

#include "economy/records/IRewardInstance.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

class NoticeContext {
public:
    using Action = std::function<void()>;

    NoticeContext(std::string title, std::string text, std::shared_ptr<IRewardInstance> reward, Action onConfirm)
        : TitleText(std::move(title)), NoticeText(std::move(text)), RefundInstance(std::move(reward)),
          OnConfirmAction(std::move(onConfirm)) {}
    NoticeContext(std::string text, std::shared_ptr<IRewardInstance> reward, Action onConfirm)
        : NoticeText(std::move(text)), RefundInstance(std::move(reward)), OnConfirmAction(std::move(onConfirm)) {}

    std::optional<std::string> TitleText;
    std::string NoticeText;
    std::shared_ptr<IRewardInstance> RefundInstance;
    Action OnConfirmAction;
};

} // namespace quarnis
