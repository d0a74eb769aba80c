#pragma once

#include "qor/core/agent_event.h"
#include "qor/core/agent_object.h"

namespace Qor {

/// Reports the screen turning between portrait and landscape.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    /// A subscription is ignored when the screen may not make that turn.
    static AgentEvent<> OnOrientationChanged();

    /// As of the last report.
    static bool IsLandscape() { return CheckAgent()._landscape; }
    /// As of now.
    static bool CheckLandscapeOrientation();

private:
    void Awake() override;
    void Update() override;

    bool _landscape = false;
};

} // namespace Qor
