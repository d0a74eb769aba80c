#include "engine/audio/voice.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_device.h"
#include "engine/core/files.h"

namespace Engine {
namespace {

TEST(Voice, AStreamThatRanDryInAStallGoesOnAndStillEnds) {
    const auto music =
        std::make_shared<Recording>(ReadFile("assets/Sounds/NonLanguage/track1.ogg"));
    const auto device = SoundDevice::OpenLoopback();
    Voice voice(*device, music, music->Seconds() - 2.5);
    const auto peakOfAStall = [&] {
        voice.Update(1, 1, false);
        std::vector<float> samples;
        device->Mix(2 * SoundDevice::loopbackRate, samples);
        return std::ranges::max(samples);
    };

    EXPECT_GT(peakOfAStall(), 0.1);
    EXPECT_FALSE(voice.HasFinished());
    EXPECT_GT(peakOfAStall(), 0.1);
    EXPECT_LT(peakOfAStall(), 0.001);
    EXPECT_TRUE(voice.HasFinished());
}

} // namespace
} // namespace Engine
