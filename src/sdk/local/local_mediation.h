/*
 * Declares the mediation that owns the advert managers and keeps the settings and the interval
 * that they share.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "sdk/adverts.h"

namespace Sdk {

// Only declared, as the manager's own header includes this one.
class LocalMediationManager;

/// Stands in for the advert service, with placeholders.
class LocalMediation final : public Object, public IAdMediation {
public:
    LocalMediation();
    ~LocalMediation() override;

    void Update();
    bool HasIntervalPassed() const;

    std::string Version() const override { return "stand-in"; }
    MediationSettings& Settings() override { return _settings; }
    void RestartInterstitialInterval() override;
    MediationBuilder Preset() const override;
    int ManagerIdCount() const override;
    IMediationManager& Build(MediationBuilder builder) override;
    IMediationManager* Manager(int index) override;
    void ValidateIntegration() override;

private:
    MediationSettings _settings;
    // Empty until the first restart, which `HasIntervalPassed` takes as an interval that is over.
    std::optional<double> _intervalStart;
    // By manager index. Entries are never removed, so what `Build` and `Manager` hand out stays
    // valid as long as this object.
    std::map<int, std::unique_ptr<LocalMediationManager>> _managers;
    std::vector<Action<>> _waitingListeners;
};

} // namespace Sdk
