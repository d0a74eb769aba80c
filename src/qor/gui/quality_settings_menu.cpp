/*
 * Lets the player step through quality levels while delaying their effect. Awake applies the
 * stored level, OnEnable copies the active one into the display, the buttons move `_targetLevel`
 * through SetLevel, and OnDisable hands that to the engine.
 */
#include "qor/gui/quality_settings_menu.h"

#include <algorithm>

#include "engine/device/player_prefs.h"
#include "engine/render/quality_settings.h"

namespace Qor {

void QualitySettingsMenu::SetLevel(int level) {
    _targetLevel = std::clamp(level, 0, levelCount);
    // With six levels levelCount is 5, so level 2 fills 0.4; a single level gives 0 and shows a
    // full bar instead of dividing by zero.
    const float filled = levelCount > 0 ? float(_targetLevel) / float(levelCount) : 1;
    fillProgress->SetAnchorMax({filled, 1});
    levelName->SetText(GetLevelName(_targetLevel));
    PlayerPrefs::SetInt(settingLevelPref, _targetLevel);
}

void QualitySettingsMenu::IncreaseLevel(const PointerEventData&) {
    if (_targetLevel < levelCount) SetLevel(_targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(const PointerEventData&) {
    if (_targetLevel > 0) SetLevel(_targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return std::string(QualitySettings::Names().at(level));
}

void QualitySettingsMenu::Awake() {
    const int current = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(PlayerPrefs::GetInt(settingLevelPref, current));
    levelCount = static_cast<int>(QualitySettings::Names().size()) - 1;
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() {
    SetLevel(QualitySettings::GetQualityLevel());
}

void QualitySettingsMenu::OnDisable() {
    QualitySettings::SetQualityLevel(_targetLevel);
}

} // namespace Qor
