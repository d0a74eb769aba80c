#pragma once

#include "engine/core/enums.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Window {

/// Names a window (100 to 899) or an input (from 900).
NAMED_ENUM(UIId, None = 0, Main_Character = 100, Main_Money, Main_LevelUp, Main_Inventory,
           Main_Prestige, Popup_TutorialInfo = 200, Window_Inventory = 300, Window_RateMe,
           Window_Prestige, Window_Setting, Window_Conveyor, Window_Album, Window_OfflineEarnings,
           Overlay_AdBreak = 400, Overlay_Die, Overlay_AutoCollectedOffer, Overlay_RemoveAdsOffer,
           Overlay_EggsPackOffer, Input_MoveAxis = 900, Input_Jump, Input_Sprint, Input_Attack,
           Input_Interact, Input_Drop, Input_Special, Input_Custom);

/// Assets and analytics spell the conveyor window with a Cyrillic Es (U+0421).
inline const char* EnumSpelling(UIId id) {
    return id == UIId::Window_Conveyor ? "Window_Сonveyor" : nullptr;
}

inline bool IsWindowId(UIId id) {
    return id >= UIId::Main_Character && id < UIId::Input_MoveAxis;
}

/// A visible `Window` or `Overlay` keeps the banner advert off the screen.
NAMED_ENUM(WindowGroupType, Main, Popup, Window, Overlay);

} // namespace Game::Scripts::UI::Window
