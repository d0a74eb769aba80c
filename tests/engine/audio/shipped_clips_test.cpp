#include <gtest/gtest.h>

#include "engine/audio/recording.h"
#include "engine/core/files.h"
#include "support/hearing.h"

namespace Engine {
namespace {

Testing::Heard Decode(const Recording& recording) {
    std::vector<int16_t> samples(static_cast<size_t>(recording.frames) * recording.channels);
    EXPECT_EQ(RecordingReader(recording).Read(samples).size(), samples.size());
    Testing::Heard heard;
    for (size_t i = 0; i < samples.size(); i += recording.channels) {
        heard.left.push_back(samples[i] / 32768.0f);
        heard.right.push_back(samples[i + recording.channels - 1] / 32768.0f);
    }
    return heard;
}

TEST(ShippedClips, EveryRecipeIsBakedAudibleUnclippedAndEndsWhereItBegins) {
    int count = 0;
    for (const auto& recipe : std::filesystem::recursive_directory_iterator("art/sounds")) {
        if (!recipe.is_regular_file() || recipe.path().stem() == "instruments") continue;
        const std::string name = recipe.path().stem();
        SCOPED_TRACE(name);
        const bool isRateMeVoice = recipe.path().parent_path().filename() == "rate-me";
        const std::string folder =
            isRateMeVoice ? "assets/RateMeModuleRes/" : "assets/Sounds/NonLanguage/";
        const Testing::Heard clip = Decode(Recording(ReadFile(folder + name + ".ogg")));

        EXPECT_GT(clip.Rms(), 0.02);
        EXPECT_LT(clip.Rms(), 0.2);
        EXPECT_LT(clip.Peak(), 0.9);
        // A loop joins up, and any other clip starts and ends in silence.
        EXPECT_NEAR(clip.left.front(), clip.left.back(), 0.01);
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace Engine
