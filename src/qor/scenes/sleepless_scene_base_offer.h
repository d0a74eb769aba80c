#pragma once

#include "qor/scenes/scene_offer.h"

namespace Qor {

/// Keeps the screen awake in the listed scenes. It never holds a transition up.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

    /// True keeps the screen awake in every scene.
    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const;

    /// False lets the screen sleep after a minute.
    static void SetNeverSleep(bool never);
    static void SetSleepTimeout(bool never) { SetNeverSleep(never); }
};

} // namespace Qor
