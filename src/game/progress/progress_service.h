#pragma once

#include <optional>

#include "engine/core/object.h"
#include "game/progress/player_progress.h"

namespace Game::Scripts::Infrastructure::Service {

/// Holds the live saved game. Services change it in place, keep no copies, and then ask
/// `ISaveLoadService` to write it.
class IPlayerProgressService {
public:
    virtual ~IPlayerProgressService() = default;

    /// False until start-up has loaded the record.
    virtual bool HasProgress() const = 0;
    /// Throws while there is none.
    virtual PlayerProgress& Progress() = 0;
    virtual void SetProgress(PlayerProgress progress) = 0;
};

class ProgressService final : public Object, public IPlayerProgressService {
public:
    bool HasProgress() const override { return _progress.has_value(); }
    PlayerProgress& Progress() override { return _progress.value(); }
    void SetProgress(PlayerProgress progress) override { _progress = std::move(progress); }

private:
    std::optional<PlayerProgress> _progress;
};

} // namespace Game::Scripts::Infrastructure::Service
