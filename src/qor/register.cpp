#include "qor/register.h"

#include "qor/audio/register.h"
#include "qor/core/register.h"
#include "qor/gui/register.h"
#include "qor/localization/register.h"
#include "qor/scenes/register.h"

namespace Qor {

void RegisterQor() {
    RegisterCore();
    RegisterSceneLoader();
    RegisterGui();
    RegisterLocalization();
    RegisterAudioModule();
}

} // namespace Qor
