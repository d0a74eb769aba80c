#include "sdk/local/local_banner.h"

namespace Sdk {

LocalBanner::LocalBanner(BannerSize size, bool enabled) : _size(size) {
    _slot.SetEnabled(enabled);
    // First in line, so that the banner has its size by the time that others hear of the load.
    _slot.events.onLoaded += {this, &LocalBanner::Refresh};
}

void LocalBanner::SetEnabled(bool enabled) {
    _slot.SetEnabled(enabled);
    Refresh();
}

void LocalBanner::SetActive(bool active) {
    _active = active;
    Refresh();
}

void LocalBanner::SetPosition(AdPosition position) {
    if (position == AdPosition::Undefined) return;
    _position = position;
    Refresh();
}

void LocalBanner::Refresh() {
    if (!_screen && _slot.IsLoaded()) _screen = PlaceholderBanner::Open(_size);
    if (!_screen) return;

    const bool wasOnScreen = std::exchange(_onScreen, _active && _slot.IsLoaded());
    _screen->SetVisible(_onScreen);
    _screen->Place(_position);
    if (_onScreen && !wasOnScreen) _slot.ReportImpression();
}

} // namespace Sdk
