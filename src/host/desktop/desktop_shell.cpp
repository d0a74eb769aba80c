/*
 * Serves links and the clipboard through SDL, and reads the language from the environment.
 * Failures to open or copy are logged and not reported to the caller.
 */
#include "host/desktop/desktop_shell.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "engine/core/log.h"
#include "host/languages.h"

namespace Host {
namespace {

using namespace Engine;

constexpr std::string_view LinkSchemes[] = {"https://", "http://", "mailto:", "market://"};

} // namespace

void DesktopShell::OpenLink(const std::string& url) {
    if (std::ranges::none_of(LinkSchemes, [&](auto scheme) { return url.starts_with(scheme); })) {
        Log::Warning("\"{}\" is not a link that can be opened", url);
        return;
    }
    // SDL hands the link to the desktop as one argument of a program, with no shell between.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

std::string DesktopShell::Clipboard() const {
    // SDL allocates this text and expects SDL_free; the pointer releases it once the string has
    // been copied out.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopShell::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

std::string DesktopLanguage() {
    // This is the POSIX order of precedence. An empty variable counts as unset: with LC_ALL="" and
    // LANG="de_DE.UTF-8", LANG decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return "Unknown";
}

} // namespace Host
