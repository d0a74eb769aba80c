#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/async_operation.h"

namespace Engine {

/// How a web request is made.
struct WebRequestOptions {
    std::map<std::string, std::string> headers;
    int timeoutMilliseconds = 30'000; ///< For the whole transfer.
    size_t maxBodyBytes = 16 << 20;
};

/// An HTTP or HTTPS GET with the server's certificate verified. It runs beside the frame loop,
/// which completes it on the main thread, never in the call that sent it.
class WebRequest : public AsyncOperation {
public:
    /// The request runs to its end even if the caller lets go of it.
    static std::shared_ptr<WebRequest> Get(std::string url, const WebRequestOptions& options = {});

    explicit WebRequest(std::string url) : AsyncOperation(Begin()), _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    /// Empty unless the request is done and has failed; a status of 400 or more is a failure.
    const std::string& Error() const { return _error; }
    /// The HTTP status; 0 until a server has answered.
    int Status() const { return _status; }
    /// Empty unless the request is done and has succeeded.
    const std::string& Body() const { return _body; }

private:
    friend class WebClient;

    std::string _url;
    std::string _error;
    std::string _body;
    int _status = 0;
};

} // namespace Engine
