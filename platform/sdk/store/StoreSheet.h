#pragma once
// The store stand-in's purchase sheet on screen, drawn as the advert stand-in's overlay is: a canvas
// over every other canvas with a panel that takes all input, the product's title and price, and buy
// and cancel buttons. Either button answers once, then the sheet removes itself.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace platform::sdk::store {

class StoreSheet : public engine::ScriptBehaviour {
public:
    static constexpr int kSortingOrder = 32001;
    using AnswerCallback = std::function<void(bool bought)>;

    static StoreSheet* Open(const std::string& title, const std::string& price, AnswerCallback onAnswer);

    const std::string& Title() const { return _title; }
    const std::string& Price() const { return _price; }
    engine::Button* BuyButton() const { return _buy.Get(); }
    engine::Button* CancelButton() const { return _cancel.Get(); }
    bool IsClosed() const { return _closed; }

    // As the buttons do; nothing once answered.
    void Answer(bool bought);

protected:
    void OnDestroy() override;

private:
    void Build();
    void HandleBuy() { Answer(true); }
    void HandleCancel() { Answer(false); }

    std::string _title;
    std::string _price;
    bool _closed = false;
    AnswerCallback _onAnswer;
    engine::Ref<engine::Button> _buy;
    engine::Ref<engine::Button> _cancel;
};

} // namespace platform::sdk::store
