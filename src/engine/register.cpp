/*
 * Sets up the engine by running the registration of each area in a fixed order, from input to
 * audio. Call it once for a runtime, since RegisterPhysics, for one, adds its phase handlers on
 * each call.
 */
#include "engine/register.h"

#include "engine/animation/register.h"
#include "engine/async/register.h"
#include "engine/audio/register.h"
#include "engine/camera/register.h"
#include "engine/device/register.h"
#include "engine/input/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scene/register.h"
#include "engine/tween/register.h"
#include "engine/ui/register.h"
#include "engine/ui/text/register.h"

namespace Engine {

void RegisterEngine() {
    RegisterInput();
    RegisterDevice();
    RegisterAsync();
    RegisterScenes();
    RegisterRendering();
    RegisterTweens();
    RegisterPhysics();
    RegisterAnimation();
    RegisterVirtualCameras();
    RegisterUi();
    RegisterText();
    RegisterAudio();
}

} // namespace Engine
