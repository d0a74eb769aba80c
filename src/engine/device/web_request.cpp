/*
 * Hands the request to the one shared web client, which carries it on from frame to frame.
 */
#include "engine/device/web_request.h"

#include "engine/core/statics.h"
#include "engine/device/web_client.h"

namespace Engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, const WebRequestOptions& options) {
    return Static<WebClient>().Get(std::move(url), options);
}

} // namespace Engine
