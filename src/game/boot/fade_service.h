#pragma once

#include "game/boot/fake_fade_screen.h"
#include "game/config/asset_provider.h"

namespace Game::Scripts::Infrastructure::Service {

/// Owns the loading cover, which lasts across scene loads.
class IFadeService {
public:
    virtual ~IFadeService() = default;

    /// Done when the screen is covered. It forgets any earlier `Hide`.
    virtual Task<> Show() = 0;
    /// Fades the cover out, as soon as it has finished fading in.
    virtual void Hide() = 0;
};

class FadeService final : public Object, public IFadeService {
public:
    explicit FadeService(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    Task<> Show() override;
    void Hide() override;

private:
    Task<> CreateScreen();
    void OnFadeIn() { _showRequested = true; }
    void OnFadeReady();
    void TryDeactivate();

    IAssetProvider& _assetProvider;
    Ref<FakeFadeScreen> _fadeScreen;
    bool _hideRequested = false;
    bool _showRequested = false;
    bool _fadeReady = false;
};

} // namespace Game::Scripts::Infrastructure::Service
