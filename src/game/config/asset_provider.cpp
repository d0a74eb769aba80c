/*
 * Holds the parts of the asset provider that need no template parameter: loading by path,
 * reporting a missing component and copying with injection.
 */
#include "game/config/asset_provider.h"

namespace Game::Scripts::Infrastructure::AssetManagement {

const Template& IAssetProvider::LoadTemplate(const std::string& path) {
    const Ref<Template> source = Resources::Load<Template>(path);
    if (!source) throw std::runtime_error("Не удалось загрузить префаб по пути: " + path);
    return *source;
}

// An empty path means that the caller passed a template directly, so the message leaves the path
// out.
void IAssetProvider::ThrowMissing(const std::type_info& component, const std::string& path) {
    throw std::runtime_error("Компонент типа " + TypeName(component) +
                             (path.empty() ? " не найден на экземпляре переданного префаба"
                                           : " не найден на экземпляре префаба: " + path));
}

GameObject& AssetProvider::Inject(const Template& source, InstantiateOptions options) {
    // The options came by value, so the caller's own are untouched.
    options.container = &_container;
    return *Engine::Instantiate(source, options);
}

} // namespace Game::Scripts::Infrastructure::AssetManagement
