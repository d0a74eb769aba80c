/*
 * Describes tutorials as assets: a database lists configs, and each config pairs an id with its
 * steps.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Data {

class TutorialConfig final : public Asset {
public:
    CLASS_FIELDS(TutorialConfig, Asset, TutorialId, StepIds);

    // Also the key of the saved progress, so changing it starts the tutorial afresh.
    std::string TutorialId;
    std::vector<std::string> StepIds; ///< In the order in which they must be done.
};

class TutorialsDatabase final : public Asset {
public:
    CLASS_FIELDS(TutorialsDatabase, Asset, Tutorials);

    // Empty entries are skipped, and the later of two equal ids wins.
    std::vector<Ref<TutorialConfig>> Tutorials;
};

} // namespace Game::Scripts::Infrastructure::Data
