#pragma once

#include "engine/ui/canvas_group.h"
#include "qor/core/core_fixture.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/service_fade.h"

namespace Qor {

class SceneTest : public CoreTest {
protected:
    using Loader = SceneLoaderBase;

    void SetUp() override {
        Start();
        Loader::OnLoadProgressChange() += [this](float value) { progress.push_back(value); };
    }

    static std::string Current() { return Loader::GetCurrentSceneName(); }

    /// How much of the screen the alpha cover hides.
    static float Cover() {
        const auto fade = ServiceFade::Instance();
        return fade && fade->IsActiveAndEnabled() ? fade->GetComponent<CanvasGroup>()->Alpha() : 0;
    }

    /// Runs until the loader is free and the cover has gone.
    void Finish() {
        ASSERT_TRUE(RunUntil([] {
            const auto fade = ServiceFade::Instance();
            return !Loader::IsLoadingLevel() && !(fade && fade->IsActiveAndEnabled());
        }));
    }

    std::vector<float> progress;
};

} // namespace Qor
