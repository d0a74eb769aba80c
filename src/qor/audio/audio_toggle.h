#pragma once

#include "qor/gui/click_handlers.h"

namespace Qor::Audio {

class AudioStreamContainer;

/// A settings toggle that is on while its sound, or the vibration, is off. The master mute and the
/// vibration are saved; a group's mute lasts for the run.
class AudioToggle : public ToggleButton {
public:
    NESTED_ENUM(Toggles, MusicDeprecated, Sounds, Vibro, FX, Music, Voice);

    Toggles ToggleType = Toggles::MusicDeprecated;
    CLASS_FIELDS(AudioToggle, ToggleButton, ToggleType);

    /// Shows the present state.
    void SetValues();

protected:
    void Awake() override;
    void OnEnable() override { SetValues(); }
    void OnValueChanged(bool isOn) override;

private:
    bool IsOff() const;
    /// Null for a toggle that is not a group's.
    AudioStreamContainer* Group() const;

    bool _active = false; ///< False while a change of the toggle is not the player's.
};

} // namespace Qor::Audio
