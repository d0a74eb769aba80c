#pragma once

#include <string>

#include "engine/ui/text/text.h"
#include "qor/gui/click_handlers.h"

namespace Qor {

/// Steps through the graphics quality levels. A choice is saved at once, and takes effect when the
/// menu is disabled.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    Ref<Text> levelName;
    Ref<RectTransform> fillProgress; ///< Its right anchor shows the level.
    Ref<PointerClickHandler> increaseLevel, decreaseLevel;
    CLASS_FIELDS(QualitySettingsMenu, Component, levelName, fillProgress, increaseLevel,
                 decreaseLevel);

    int targetLevel() const { return _targetLevel; }
    /// A level that does not exist gives the nearest one that does.
    void SetLevel(int level);
    void IncreaseLevel(const PointerEventData& = {});
    void DecreseLevel(const PointerEventData& = {});

    virtual std::string GetLevelName(int level) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int levelCount = 0; ///< The highest level.

private:
    int _targetLevel = 0;
};

} // namespace Qor
