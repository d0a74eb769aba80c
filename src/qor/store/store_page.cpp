/*
 * Fetches a store page and reads it with a single forward-searching position. The constructor
 * first rewrites the bytes as valid UTF-8, which the stepping by whole characters relies on.
 * Callers alternate skips and takes; a search that fails leaves the position where it was, so
 * another marker can be tried.
 */
#include "qor/store/store_page.h"

#include "engine/core/strings.h"

namespace Qor::AppStore {

namespace {

constexpr const char* userAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

std::shared_ptr<WebRequest> StorePage::Request(std::string url, Action<const WebRequest*> onDone) {
    auto request = WebRequest::Get(std::move(url), {.headers = {{"User-Agent", userAgent}}});
    // The request owns this handler, so the handler must not own the request.
    request->OnCompleted([sent = std::weak_ptr(request), onDone](const AsyncOperation&) {
        // The locked pointer lasts until `onDone` returns, which keeps the request alive during
        // the call.
        onDone(sent.lock().get());
    });
    return request;
}

StorePage::StorePage(std::string_view bytes, size_t skippedHead, size_t skippedTail) {
    if (bytes.size() < skippedHead + skippedTail) return;
    bytes.remove_prefix(skippedHead);
    bytes.remove_suffix(skippedTail);
    // `DecodeUtf8` moves `at` forward itself, so the loop has no step of its own.
    for (size_t at = 0; at < bytes.size();) AppendUtf8(_text, DecodeUtf8(bytes, at));
}

bool StorePage::SkipPast(std::string_view marker) {
    const size_t found = _text.find(marker, _position);
    if (found == std::string::npos) return false;
    _position = found + marker.size();
    return true;
}

bool StorePage::SkipToCharacterBefore(std::string_view marker) {
    const size_t found = _text.find(marker, _position);
    // A marker right at the position has no unread character before it, and at 0 the subtraction
    // below would wrap around.
    if (found == std::string::npos || found == _position) return false;
    _position = found - 1;
    while (ContinuesCharacter(_text[_position])) --_position;
    return true;
}

std::optional<std::string> StorePage::TakeUntil(std::string_view end) {
    return TakeTo(_text.find(end, _position));
}

std::optional<std::string> StorePage::TakeUntilAnyOf(std::string_view characters) {
    return TakeTo(_text.find_first_of(characters, _position));
}

std::optional<std::string> StorePage::TakeTo(size_t end) {
    if (end == std::string::npos) return std::nullopt;
    // The end marker stays unread: taking up to the same one again gives empty text until
    // `SkipPast` moves behind it.
    const size_t start = std::exchange(_position, end);
    return _text.substr(start, end - start);
}

} // namespace Qor::AppStore
