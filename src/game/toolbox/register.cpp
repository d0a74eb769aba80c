/*
 * Makes the toolbox's components and animation behaviours known to the engine in one call. The two
 * random animation types go through RegisterAsset, because they derive from StateMachineBehaviour
 * and are attached to animation states, not to objects.
 */
#include "game/toolbox/register.h"

#include "engine/scene/register_component.h"
#include "engine/scene/resources.h"
#include "game/toolbox/bone_follower.h"
#include "game/toolbox/centered_grid_layout_group.h"
#include "game/toolbox/hover_animation.h"
#include "game/toolbox/localization_rich_text.h"
#include "game/toolbox/play_anim.h"
#include "game/toolbox/random_animation_states.h"
#include "game/toolbox/random_image.h"
#include "game/toolbox/unique_id.h"

namespace Game::Scripts {

void RegisterToolbox() {
    RegisterComponents<PlayAnim, HoverAnimation, BoneFollower, CodeBase::Logic::UniqueId>();
    RegisterComponents<CenteredGridLayoutGroup, RandomImage, LocalizationRichText>();
    RegisterAsset<RandomAnimationStateBehaviour>();
    RegisterAsset<RandomAnimationStateID>();
}

} // namespace Game::Scripts
