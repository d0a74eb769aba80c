#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/sounds/sound.h"
#include "game/sounds/sound_names.h"

namespace Game::Scripts::Sounds {

/// Plays the game's sounds by name, and keeps each until it has ended.
class SoundsController {
public:
    /// An effect.
    static std::shared_ptr<Sound> PlaySound(const std::string& name);
    /// One of the effects, each as likely as the next. Throws when there are none.
    static std::shared_ptr<Sound> PlayRandomSound(const std::vector<std::string>& names);
    /// Cuts off the last "any voice".
    static std::shared_ptr<Sound> PlayVoice(const std::string& name);
    /// A line that may go unsaid: null when the last one was less than `cooldown` seconds ago, or
    /// 5 s when that is 0. The start of the run counts as one.
    static std::shared_ptr<Sound> PlayAnyVoice(const std::string& name, float cooldown = 0);
    /// Loops, in place of the music before it.
    static std::shared_ptr<Sound> PlayBgMusic(const std::string& name);
    static std::shared_ptr<Sound> PlaySoundInStreamGroup(const std::string& name,
                                                         StreamGroup group);
    static std::shared_ptr<Sound> PlaySoundWithDelay(const std::string& name, float delay,
                                                     StreamGroup group);

    /// `sound` may be null.
    static void ReleaseSound(std::shared_ptr<Sound> sound, float time = 0);
    /// Every sound of exactly that name.
    static void ReleaseSounds(std::string_view name);
    static void ReleaseAllSound(float time = 0);
    static std::vector<std::shared_ptr<Sound>> GetAllSound(StreamGroup group);

    /// Does not save it.
    static void MuteStreamGroup(StreamGroup group, bool mute);
    /// Mutes each group whose name is a preference other than 0.
    static void Init();
    /// Logs every play.
    static void SetDebugEnabled(bool enabled);
};

} // namespace Game::Scripts::Sounds
