#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/file_descriptor.h"
#include "support/temporary_folder.h"

struct ssl_ctx_st;

namespace Testing {

/// A web server on the loopback address, with a new certificate that only a run which is told to
/// trusts. It has a thread, so a suite that uses it has `Thread` in its name.
///
///     HttpsServer server;
///     server.Serve("/english.json", {.body = "{}"});
///     server.Trust();
///     WebRequest::Get(server.Url("/english.json"));
class HttpsServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;   ///< More of them, each ending in "\r\n".
        bool isSilent = false; ///< Says nothing, and waits for the client to give up.
    };

    struct Request {
        std::string target; ///< The path and the query.
        std::string head;   ///< The request line and the headers, as they came.
    };

    HttpsServer();
    ~HttpsServer();

    /// Makes the running runtime trust this server and no other. A restart forgets it.
    void Trust() const;
    /// `target` is a path with its query, if any. Targets that are not served answer 404.
    void Serve(const std::string& target, Reply reply);
    std::string Url(const std::string& target = {}) const;

    std::vector<Request> Requests() const;

private:
    void Answer(const Engine::FileDescriptor& connection);
    Reply Take(const std::string& head);

    TemporaryFolder _folder;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _tls;
    Engine::FileDescriptor _listener;
    int _port = 0;

    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;

    std::jthread _thread;
};

} // namespace Testing
