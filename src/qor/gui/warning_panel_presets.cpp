// The ready-made dialogs. Their texts are built in, as they may be needed before any table loads.

#include "engine/device/application.h"
#include "engine/scene/resources.h"
#include "qor/gui/warning_panel.h"
#include "qor/localization/languages.h"
#include "qor/store/const_settings.h"

namespace Qor {
namespace {

// The views point at literals, so they stay valid for as long as the program runs.
std::string_view PleaseWaitText() {
    switch (Languages::GetLanguage()) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        default: return "Please wait";
    }
}

// Every language but Russian gets the English text.
std::string_view Choose(std::string_view english, std::string_view russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

} // namespace

// `externalLink` is passed on as Show's `isOrderedView`. The null handler means that a click on
// the fade does nothing but close the dialog.
WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    return Show(PleaseWaitText(), layer_above_fade, externalLink)
        .SetEndlessProgress(true)
        .OnFadeClick(nullptr, true);
}

// Shows a blinking picture and no message. No closing action is added here, so the caller has to
// chain one or close the dialog itself.
WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)
        .SetImage(Resources::Load<Sprite>("Nointernet"), true);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // Repeated failures thus do not pile up dialogs. Both flags have no effect in that case.
    if (IsShown()) return *agent();
    return Show(Choose("Oh, something broken. Please try again later.",
                       "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& dialog = Show(Choose("Please update!", "Пожалуйста, обновите игру!"), true, true);
    // The dialog stays open after a click on accept, because OnAcceptUpdate decides whether to
    // close it.
    return dialog.SetTitle(Choose("Update is available!", "Вышло важное обновление!"))
        .OnAccept({&dialog, &WarningPanel::OnAcceptUpdate}, false);
}

void WarningPanel::OnAcceptUpdate() {
    // Outside Android the click just closes the dialog. On Android the market page opens and the
    // dialog is still there when the player returns.
    if (Application::Platform() != Platform::Android) return HideMessage();
    Application::OpenURL(ConstSettings::GetApplicationMarketURL());
}

} // namespace Qor
