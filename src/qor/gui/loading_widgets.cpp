/*
 * Connects a widget to the loader's progress event while it is enabled.
 */
#include "qor/gui/loading_widgets.h"

#include "engine/core/format.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor::SceneManagement {

void LoadingWidget::OnEnable() {
    // Clearing comes first, so no progress left from an earlier transition stays on show.
    Clear();
    SceneLoaderBase::OnLoadProgressChange() += Listener();
}

void LoadingWidget::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange() -= Listener();
}

void LoadingPercent::UpdatePercent(float percent) {
    _percent_field->SetText(Format::Percent(percent, 1));
}

} // namespace Qor::SceneManagement
