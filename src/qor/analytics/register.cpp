/*
 * Logs a screen view of the active scene at each scene change, and subscribes the service sink
 * after the first scene.
 */
#include "qor/analytics/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "qor/analytics/analytics_service_sink.h"

namespace Qor {

void RegisterAnalytics() {
    SceneManager::OnActiveSceneChanged() += [](const std::string&, const std::string&) {
        AnalyticsManager::LogScreenView(SceneManager::GetActiveScene());
    };
    Runtime::On(Phase::AfterFirstScene) += &AnalyticsServiceSink::Subscribe;
}

} // namespace Qor
