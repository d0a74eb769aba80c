#pragma once

#include "sdk/local/ad_slot.h"
#include "sdk/local/screens.h"

namespace Sdk {

/// Stands in for a banner: a placeholder on the screen, made by its first load.
class LocalBanner final : public Object, public IBannerView {
public:
    LocalBanner(BannerSize size, bool enabled);

    void SetEnabled(bool enabled);
    void Update() { _slot.Update(); }

    AdEvents& Events() override { return _slot.events; }
    bool IsReady() const override { return _slot.IsLoaded() && _screen; }
    void SetActive(bool active) override;
    BannerSize Size() const override { return _size; }
    AdPosition Position() const override { return _position; }
    void SetPosition(AdPosition position) override;
    Rect RectInPixels() const override { return IsReady() ? _screen->RectInPixels() : Rect{}; }

private:
    void Refresh();

    AdSlot _slot{AdType::Banner};
    BannerSize _size;
    AdPosition _position = AdPosition::BottomCenter;
    bool _active = false;
    bool _onScreen = false;
    Ref<PlaceholderBanner> _screen; ///< Made by the first load.
};

} // namespace Sdk
