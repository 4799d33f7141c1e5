#pragma once
// A deferred routine around one SDK call. The call may answer on another thread: the answer is kept in
// a state shared with the callbacks, published before the completion flag (an atomic), so a late
// answer after the request is gone touches nothing freed. While it waits, the UI hub's communication
// overlay is shown (through the backend windows, when the view has registered them).

#include "persistence/backend/IBackendRequest.h"
#include "persistence/backend/IBackendWindows.h"

#include "core/services/Services.h"

#include "platform/sdk/backend/BackendError.h"

#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

using BackendHeaders = std::map<std::string, std::string>;

template <class TRequest, class TResult>
using BackendRequestFunction =
    std::function<void(const TRequest& request, std::function<void(const TResult&)> onResult,
                       std::function<void(const platform::sdk::backend::BackendError&)> onError,
                       const std::string& customData, const BackendHeaders& extraHeaders)>;

// TInterface: the request interface the game holds it by (IBackendRequest<TResult> or a narrower one).
template <class TRequest, class TResult, class TInterface = IBackendRequest<TResult>>
class ABackendRequest : public TInterface {
public:
    using Error_t = platform::sdk::backend::BackendError;
    static constexpr int kNoFunctionError = 1;

    const std::optional<TResult>& Result() const override { return _state->result; }
    const std::optional<Error_t>& Error() const override { return _state->error; }
    bool Completed() const override { return _state->completed.load(std::memory_order_acquire); }
    const TRequest& Request() const { return _request; }

    engine::Routine SendRequest() override {
        const std::shared_ptr<State> state = _state;
        // Hidden also when the routine is stopped while it waits (its owner gone).
        const OverlayShown overlay;
        if (!_requestFunction) {
            state->error = Error_t{kNoFunctionError, "Request function not specified!"};
            state->completed.store(true, std::memory_order_release);
            co_return;
        }
        _requestFunction(
            _request,
            [state](const TResult& result) {
                state->result = result;
                state->completed.store(true, std::memory_order_release);
            },
            [state](const Error_t& error) {
                state->error = error;
                state->completed.store(true, std::memory_order_release);
            },
            _customData, _extraHeaders);
        engine::Until answered{[state] { return state->completed.load(std::memory_order_acquire); }};
        co_await std::move(answered);
    }

    // Binds an SDK call that takes no custom data and no headers.
    using SdkCall = void (*)(const TRequest&, std::function<void(const TResult&)>, std::function<void(const Error_t&)>);
    static BackendRequestFunction<TRequest, TResult> Bind(SdkCall call) {
        return [call](const TRequest& request, std::function<void(const TResult&)> onResult,
                      std::function<void(const Error_t&)> onError, const std::string&,
                      const BackendHeaders&) { call(request, std::move(onResult), std::move(onError)); };
    }

protected:
    ABackendRequest(BackendRequestFunction<TRequest, TResult> requestFunction, TRequest request, std::string customData,
                    BackendHeaders extraHeaders)
        : _requestFunction(std::move(requestFunction)), _request(std::move(request)),
          _customData(std::move(customData)), _extraHeaders(std::move(extraHeaders)) {}

    BackendRequestFunction<TRequest, TResult> _requestFunction;
    TRequest _request;
    std::string _customData;
    BackendHeaders _extraHeaders;

private:
    struct OverlayShown {
        OverlayShown() { Show(true); }
        ~OverlayShown() { Show(false); }
        OverlayShown(const OverlayShown&) = delete;
        OverlayShown& operator=(const OverlayShown&) = delete;
        static void Show(bool state) {
            if (auto* windows = Service<IBackendWindows>()) windows->DisplayCommunicationOverlay(state);
        }
    };

    struct State {
        std::optional<TResult> result;
        std::optional<Error_t> error;
        std::atomic<bool> completed{false};
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace quarnis
