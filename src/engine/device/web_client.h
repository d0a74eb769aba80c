#pragma once

#include <list>
#include <memory>

#include "engine/device/web_request.h"

namespace Engine {

/// The transfers under way, kept as `Static<WebClient>()`. They need no thread of their own: each
/// frame moves them on as far as they go without waiting. The end of the run abandons them.
class WebClient {
public:
    WebClient();
    ~WebClient();

    std::shared_ptr<WebRequest> Get(std::string url, const WebRequestOptions& options);

    /// Moves the transfers on and completes the requests of those that have ended.
    void Update();
    /// Blocks until every transfer has ended, for a host whose frames take no real time.
    void WaitForTransfers();

private:
    class Transfer;
    struct CloseMulti {
        void operator()(void* multi) const;
    };

    /// True while some transfer is still running.
    bool Pump();

    std::unique_ptr<void, CloseMulti> _multi; ///< Made by the first request.
    std::list<Transfer> _transfers;
};

} // namespace Engine
