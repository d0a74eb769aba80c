/*
 * Runs a small TLS server on a thread of its own, for tests that make real web requests. The
 * constructor makes a certificate, listens on a port that the system picks, and then starts the
 * thread, which takes one connection at a time, reads the request and sends the reply stored for
 * its target. The test's thread and the server's thread share the replies and the recorded
 * requests, both under one mutex. Destruction shuts the listener down, which ends the accept loop,
 * and then joins the thread.
 */
#include "support/https_server.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include "engine/core/statics.h"
#include "engine/device/device.h"

namespace Testing {
namespace {

using Engine::FileDescriptor;

constexpr const char* CertificateFile = "certificate.pem";
constexpr long Day = 24 * 60 * 60;

// Turns a null result into an exception, so the callers can use what they get without a check of
// their own.
template <class T>
auto Own(T* object, void (*release)(T*)) {
    if (!object) throw std::runtime_error("OpenSSL failed");
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

/// Gives the server a self-signed certificate for 127.0.0.1, and writes it to `file`.
void Certify(SSL_CTX* tls, const std::filesystem::path& file) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from a day before now until a day after, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(x509), -Day);
    X509_gmtime_adj(X509_getm_notAfter(x509), Day);
    X509_set_pubkey(x509, key.get());

    const unsigned char name[] = "Test server";
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, name, -1, -1, 0);
    // Issuer and subject are the same, which is what self-signed means. The subject has to be
    // filled in before it is copied here.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const auto address =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
            X509_EXTENSION_free);
    X509_add_ext(x509, address.get(), -1);
    // The signature covers the fields and the extension, so it comes after them. Ed25519 does its
    // own hashing, so no digest is given.
    X509_sign(x509, key.get(), nullptr);

    SSL_CTX_use_certificate(tls, x509);
    SSL_CTX_use_PrivateKey(tls, key.get());
    PEM_write_bio_X509(Own(BIO_new_file(file.c_str(), "w"), BIO_free_all).get(), x509);
}

/// Gives the port that the system chose.
int ListenOnLoopback(const FileDescriptor& listener) {
    // The port stays 0, which asks the system for a free one; getsockname then writes the chosen
    // port into the same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener.Get(), generic, size) != 0 || listen(listener.Get(), SOMAXCONN) != 0 ||
        getsockname(listener.Get(), generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    return ntohs(address.sin_port);
}

} // namespace

HttpsServer::HttpsServer()
    : _tls(Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)),
      _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      _port(ListenOnLoopback(_listener)) {
    Certify(_tls.get(), _folder / CertificateFile);
    // Clients that heed this variable connect directly, even where the environment names a proxy.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    // Started last, because the thread uses the certificate and the listener at once.
    _thread = std::jthread([this] {
        const auto next = [this] {
            return accept4(_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC);
        };
        while (const FileDescriptor connection{next()}) Answer(connection);
    });
}

HttpsServer::~HttpsServer() {
    // Wakes the thread out of accept. The thread is the last member and so is destroyed first: it
    // is joined while the mutex, the maps and the listener still exist.
    shutdown(_listener.Get(), SHUT_RDWR);
}

void HttpsServer::Trust() const {
    Engine::Static<Engine::Device>().trustedAuthorities = _folder / CertificateFile;
}

void HttpsServer::Serve(const std::string& target, Reply reply) {
    const std::scoped_lock lock(_mutex);
    _replies[target] = std::move(reply);
}

std::string HttpsServer::Url(const std::string& target) const {
    return fmt::format("https://127.0.0.1:{}{}", _port, target);
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void HttpsServer::Answer(const FileDescriptor& connection) {
    // A client that a test leaves half way must not keep the server from stopping.
    const timeval patience{.tv_sec = 10};
    setsockopt(connection.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    const auto tls = Own(SSL_new(_tls.get()), SSL_free);
    SSL_set_fd(tls.get(), connection.Get());
    // A client that does not accept the certificate ends here, and its attempt is not among the
    // requests.
    if (SSL_accept(tls.get()) != 1) return;

    std::string head;
    // Reads byte by byte up to the blank line that ends the headers. A request body is not read.
    for (char c = 0; !head.ends_with("\r\n\r\n"); head += c) {
        if (SSL_read(tls.get(), &c, 1) != 1) return;
    }

    const Reply reply = Take(head);
    if (char c = 0; reply.isSilent) {
        // Blocks until the client sends something or hangs up, or until the ten seconds are over.
        SSL_read(tls.get(), &c, 1);
        return;
    }
    const std::string text =
        fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                    reply.status, reply.body.size(), reply.headers, reply.body);
    SSL_write(tls.get(), text.data(), static_cast<int>(text.size()));
    SSL_shutdown(tls.get());
}

HttpsServer::Reply HttpsServer::Take(const std::string& head) {
    // From "GET /a?b=1 HTTP/1.1" this takes "/a?b=1": the start is 4, just after the first space,
    // and the end is the second space.
    const size_t start = head.find(' ') + 1;
    const std::string target = head.substr(start, head.find(' ', start) - start);

    const std::scoped_lock lock(_mutex);
    _requests.push_back({target, head});
    const auto reply = _replies.find(target);
    // The reply is copied under the lock, so a test may serve something else while this one is
    // being sent.
    return reply != _replies.end() ? reply->second : Reply{.status = 404};
}

} // namespace Testing
