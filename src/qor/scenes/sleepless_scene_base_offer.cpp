#include "qor/scenes/sleepless_scene_base_offer.h"

#include "engine/device/screen.h"

namespace Qor {

bool SleeplessSceneBaseOffer::IsEmpty() {
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetNeverSleep(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
    if (current_scene != target_scene) SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) const {
    return ScenesList().contains(target_scene);
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
    Screen::SetSleepTimeout(never ? Screen::NeverSleep : 60);
}

} // namespace Qor
