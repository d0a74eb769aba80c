#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/web_request.h"
#include "qor/namespaces.h"

namespace Qor::AppStore {

/// Reads through a store's web page from marker to marker. The page may be anything at all: no
/// search leaves it, and bytes that are not UTF-8 read as the replacement character.
class StorePage {
public:
    /// Asks for a page as a desktop browser would. `onDone` is given the finished request.
    static std::shared_ptr<WebRequest> Request(std::string url, Action<const WebRequest*> onDone);

    /// Leaves out so many bytes at either end; of a page too short for that, nothing is left.
    explicit StorePage(std::string_view bytes, size_t skippedHead = 0, size_t skippedTail = 0);

    const std::string& Text() const { return _text; }

    /// Moves behind the next `marker`. False, without moving, when there is none.
    bool SkipPast(std::string_view marker);
    /// Moves to the character before the next `marker`, likewise.
    bool SkipToCharacterBefore(std::string_view marker);

    /// The text up to the next `end`, where it then stands. None when the page ends first.
    std::optional<std::string> TakeUntil(std::string_view end);
    /// The same up to the nearest of several characters.
    std::optional<std::string> TakeUntilAnyOf(std::string_view characters);

private:
    std::optional<std::string> TakeTo(size_t end);

    std::string _text;
    size_t _position = 0;
};

} // namespace Qor::AppStore
