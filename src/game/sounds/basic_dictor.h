#pragma once

#include "game/sounds/sound.h"

namespace Game::Scripts::Sounds {

/// A narrator who finishes one phrase before starting the next.
class BasicDictor {
public:
    /// Gives the phrase that is being said, which is an earlier one when this one has to wait.
    static std::shared_ptr<Sound> SayPhrase(const std::string& name, Sound::CallBack callback = {});
};

} // namespace Game::Scripts::Sounds
