/*
 * Asks for a banner on each update until there is one, then places and shows it once. Disabling
 * hides and forgets it, so enabling asks again.
 */
#include "sdk/scene_banner.h"

namespace Sdk {

void SceneBanner::Update() {
    const auto& mediation = IAdMediation::DefaultInstance();
    if (_view || !mediation || !mediation->Manager(0)) return;

    _view = mediation->Manager(0)->GetBannerView(BannerSize::Banner);
    if (!_view) return;
    _view->SetPosition(_position);
    _view->SetActive(true);
}

void SceneBanner::OnDisable() {
    if (_view) std::exchange(_view, nullptr)->SetActive(false);
}

} // namespace Sdk
