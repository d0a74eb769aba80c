#pragma once

#include "game/config/static_data_service.h"
#include "game/windows/base_window.h"

namespace Game::Scripts::Infrastructure::Factories {

class IUiFactory {
public:
    virtual ~IUiFactory() = default;

    /// A new window from its registered template, under `parent` or else under the object "[UI]".
    /// Fails for an id that has no template.
    virtual Task<Ref<BaseWindow>> Create(UIId id, Ref<Transform> parent = {}) = 0;
};

class UiFactory final : public Object, public IUiFactory {
public:
    UiFactory(IStaticDataService& staticDataService, IAssetProvider& assetProvider);

    Task<Ref<BaseWindow>> Create(UIId id, Ref<Transform> parent) override;

private:
    Ref<Transform> UiRoot();

    IStaticDataService& _staticDataService;
    IAssetProvider& _assetProvider;
    Ref<Transform> _uiRoot;
};

} // namespace Game::Scripts::Infrastructure::Factories
