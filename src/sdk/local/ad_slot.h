#pragma once

#include "sdk/adverts.h"

namespace Sdk {

/// Keeps one placeholder advert loaded while it is enabled.
class AdSlot {
public:
    explicit AdSlot(AdType type) : _type(type) {}

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLoaded() const { return _loaded; }
    /// Uses the advert up, and starts loading the next.
    void Unload();
    void Update();

    void ReportImpression() const;

    AdEvents events;

private:
    static constexpr float loadSeconds = 1;
    static constexpr float retrySeconds = 5;

    AdType _type;
    bool _enabled = false;
    bool _loaded = false;
    float _secondsLeft = loadSeconds;
};

} // namespace Sdk
