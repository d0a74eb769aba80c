/*
 * Declares the tutorial service and the interface through which tutorials report and follow
 * progress. Callers ask for the current step, complete it by name and listen to the events for
 * what comes next. Step lists live in memory, while indexes and flags live in the player's
 * progress, and the two are joined by the tutorial's id.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/inject/roles.h"
#include "game/config/static_data_service.h"
#include "game/progress/save_load_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// Named tutorials, each a list of steps that complete strictly in order. Anything asked of an
/// unknown tutorial, or out of order, is ignored.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    virtual void ResetTutorial(const std::string& tutorialId) = 0;
    /// None when the tutorial is unknown or has no steps left.
    virtual std::optional<std::string> GetCurrentStepId(const std::string& tutorialId) const = 0;
    virtual void CompleteStep(const std::string& tutorialId, const std::string& stepId) = 0;
    // False for an unknown tutorial, although that has no current step either.
    virtual bool IsCompleted(const std::string& tutorialId) const = 0;
    /// Carries the tutorial's id and the step's.
    virtual Event<const std::string&, const std::string&>& OnStepCompleted() = 0;
    // Carries the tutorial's id and follows the OnStepCompleted of its last step.
    virtual Event<const std::string&>& OnTutorialCompleted() = 0;
};

class TutorialService final : public Object, public ITutorialService, public IInitializable {
public:
    TutorialService(IPlayerProgressService& playerProgressService,
                    IStaticDataService& staticDataService, ISaveLoadService& saveLoadService);

    // Needs the static data and the player's progress in place. Until it has run, every tutorial
    // is unknown and calls are ignored.
    void Initialize() override;

    void ResetTutorial(const std::string& tutorialId) override;
    std::optional<std::string> GetCurrentStepId(const std::string& tutorialId) const override;
    void CompleteStep(const std::string& tutorialId, const std::string& stepId) override;
    bool IsCompleted(const std::string& tutorialId) const override;
    Event<const std::string&, const std::string&>& OnStepCompleted() override {
        return _onStepCompleted;
    }
    Event<const std::string&>& OnTutorialCompleted() override { return _onTutorialCompleted; }

private:
    // Looked up at each call and not kept, so it follows the progress object that the service
    // returns at that time. The result can be changed even from const methods.
    TutorialData& Saved() const { return *_playerProgressService.Progress().TutorialData; }
    void Register(const std::string& tutorialId, const std::vector<std::string>& stepIds);
    // The tutorial must be known, since the lookup of its steps throws otherwise.
    int CurrentIndex(const std::string& tutorialId) const;

    IPlayerProgressService& _playerProgressService;
    IStaticDataService& _staticDataService;
    ISaveLoadService& _saveLoadService;
    // Holds the steps in order, without blanks or repeats. An id found here is what makes a
    // tutorial known, and its list is never empty.
    std::map<std::string, std::vector<std::string>> _stepsByTutorial;
    Event<const std::string&, const std::string&> _onStepCompleted;
    Event<const std::string&> _onTutorialCompleted;
};

} // namespace Game::Scripts::Infrastructure::Service
