/*
 * Holds the current phrase in shared state; a call made while it plays queues a retry on its
 * completion. If B and C wait for A, the first retry starts its phrase and the other waits again.
 */
#include "game/sounds/basic_dictor.h"

#include "engine/core/statics.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Sounds {
namespace {

struct DictorState {
    std::shared_ptr<Sound> _currentPhrase;
};

} // namespace

std::shared_ptr<Sound> BasicDictor::SayPhrase(const std::string& name, Sound::CallBack callback) {
    std::shared_ptr<Sound>& phrase = Static<DictorState>()._currentPhrase;
    if (phrase && phrase->IsPlaying()) {
        phrase->OnComplete([name, callback] { SayPhrase(name, callback); });
    } else {
        phrase = SoundsController::PlayVoice(name);
        phrase->OnComplete(std::move(callback));
    }
    return phrase;
}

} // namespace Game::Scripts::Sounds
