/*
 * Loads the three providers in a fixed order, taking each result before the next is requested, so
 * a throw leaves the later ones untouched.
 */
#include "game/config/static_data_service.h"

namespace Game::Scripts::Infrastructure::Service {

void StaticDataService::LoadAll() {
    _configs = _assetProvider.Instantiate<ConfigsProvider>("ConfigsProvider").Result();
    _data = _assetProvider.Instantiate<DataProvider>("DataProvider").Result();
    _registry = _assetProvider.Instantiate<RegistryProvider>("RegistryProvider").Result();
}

} // namespace Game::Scripts::Infrastructure::Service
