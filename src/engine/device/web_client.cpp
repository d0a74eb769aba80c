/*
 * Runs GET requests side by side on one curl multi handle. `Get` wraps each request in a
 * `Transfer`, which joins that handle or, if refused, has ended from the start. `Update` lets curl
 * do what it can without waiting, marks the transfers that curl reports as finished and completes
 * their requests. Status, body and error gather in the transfer until then, so a request changes
 * in one go. Transfers have to be destroyed before the multi handle, which the order of the
 * members in `WebClient` ensures.
 */
#include "engine/device/web_client.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/statics.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr int FirstErrorStatus = 400;
constexpr int PollMilliseconds = 100;

// A line break would end a header early and start another, and curl, which takes C strings, would
// drop what follows a zero character.
bool BreaksLine(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// Why a request is not even sent; empty when it may be.
std::string Refusal(const std::string& url, const WebRequestOptions& options) {
    if (Static<Device>().reachability == NetworkReachability::NotReachable) return "No network";
    if (BreaksLine(url)) return "The address is malformed";
    for (const auto& [name, value] : options.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return "A header is malformed";
    }
    return {};
}

} // namespace

class WebClient::Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<WebRequest> request, const WebRequestOptions& options)
        : _multi(multi), _request(std::move(request)), _maxBodyBytes(options.maxBodyBytes) {
        _error = Refusal(_request->Url(), options);
        if (_error.empty()) {
            Configure(options);
            if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) _error = "Cannot start a request";
        }
        // A refused request still becomes a transfer, so its failure arrives through `Update` like
        // any other and not inside `Get`.
        _hasEnded = !_error.empty();
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the easy handle leaves the multi handle before it is freed, and the
        // header list, which curl uses without copying, goes last.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool Owns(const CURL* easy) const { return easy == _easy; }
    bool HasEnded() const { return _hasEnded; }

    void End(CURLcode result) {
        _hasEnded = true;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_status);
        // An error set by `Receive` says more than curl's general write error, which is what
        // `result` holds in that case.
        if (!_error.empty()) return;
        if (result != CURLE_OK) {
            _error = curl_easy_strerror(result);
        } else if (_status >= FirstErrorStatus) {
            _error = fmt::format("HTTP status {}", _status);
        }
    }

    void CompleteRequest() {
        _request->_status = static_cast<int>(_status);
        // The body of a failed transfer is dropped, so a 404 page is not passed on.
        if (_error.empty()) _request->_body = std::move(_body);
        _request->_error = std::move(_error);
        // Comes last, because the handlers it may run read the fields set above.
        _request->Complete();
    }

private:
    void Configure(const WebRequestOptions& options) {
        for (const auto& [name, value] : options.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_URL, _request->Url().c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        // Redirects are held to a narrower set than the first address: plain http may lead to
        // https, but no redirect leads to http.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Curl takes 0 as no time-out at all, hence at least 1.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max<long>(options.timeoutMilliseconds, 1));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a transfer must not move. A list never moves its elements,
        // not even when they are spliced into another list.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        if (const auto& authorities = Static<Device>().trustedAuthorities; !authorities.empty()) {
            curl_easy_setopt(_easy, CURLOPT_CAINFO, authorities.c_str());
            // Keeps curl from also accepting authorities out of its default folder.
            curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
        }
    }

    /// Sees the body after it is unpacked, so the limit also holds for a compressed one.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Written as a subtraction because a sum could overflow; the body never exceeds the limit,
        // so this cannot wrap. With a limit of 100 and 90 held, 10 bytes fit and 11 do not.
        if (count > transfer._maxBodyBytes - transfer._body.size()) {
            transfer._error = fmt::format("The reply is over {} bytes", transfer._maxBodyBytes);
            // Taking fewer bytes than were offered makes curl end the transfer.
            return 0;
        }
        transfer._body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::shared_ptr<WebRequest> _request;
    size_t _maxBodyBytes;
    std::string _body;
    std::string _error;
    // A `long`, because curl writes one through the pointer given in `End`.
    long _status = 0;
    bool _hasEnded = false;
};

void WebClient::CloseMulti::operator()(void* multi) const {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

// Defined here, where `Transfer` is complete, as the list needs it to be.
WebClient::WebClient() = default;
WebClient::~WebClient() = default;

std::shared_ptr<WebRequest> WebClient::Get(std::string url, const WebRequestOptions& options) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }
    auto request = std::make_shared<WebRequest>(std::move(url));
    // Only queues the transfer; data moves in a later `Pump`.
    _transfers.emplace_back(_multi.get(), request, options);
    return request;
}

void WebClient::Update() {
    if (_transfers.empty()) return;
    Pump();

    // Taken out first, because a request's handlers may send new ones.
    std::list<Transfer> ended;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // Steps on before the splice, which takes the element out of this list.
        const auto transfer = next++;
        if (transfer->HasEnded()) ended.splice(ended.end(), _transfers, transfer);
    }
    for (Transfer& transfer : ended) transfer.CompleteRequest();
}

// Completes no request: that is left to the next `Update`. Each poll returns on activity or after
// 100 milliseconds.
void WebClient::WaitForTransfers() {
    if (_transfers.empty()) return;
    while (Pump()) curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
}

bool WebClient::Pump() {
    int running = 0;
    curl_multi_perform(_multi.get(), &running);

    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        // Refused transfers never joined curl, so no message is about them.
        for (Transfer& transfer : _transfers) {
            if (transfer.Owns(message->easy_handle)) transfer.End(message->data.result);
        }
    }
    return running > 0;
}

} // namespace Engine
