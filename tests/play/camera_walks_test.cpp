#include "engine/camera/free_look_camera.h"
#include "engine/render/camera.h"
#include "support/play_test.h"

namespace Game::Scripts {
namespace {

/// A way for the gardener, walked with the keys, and where the camera looks meanwhile: degrees
/// from north (+z), turning east. `obstacles` is how many things that stand in the camera's way
/// he passes, each of which may lift the camera and let it down once.
struct Walk {
    const char* name;
    float heading;
    std::vector<Vector3> way; ///< He starts at the first point.
    int obstacles = 0;
    bool sprint = false;
};

const std::vector<Walk>& Walks() {
    constexpr float west = -23.2f, east = 23.2f, south = -13.2f, north = 41.3f;
    static const std::vector<Walk> walks = {
        {"west wall, walking", 0, {{west, 0, south + 1}, {west, 0, north - 1}}},
        {"west wall, sprinting, back to it",
         270,
         {{west, 0, north - 1}, {west, 0, south + 1}},
         0,
         true},
        {"east wall, back to it", 270, {{east, 0, south + 1}, {east, 0, north - 1}}},
        {"east wall, sprinting", 180, {{east, 0, north - 1}, {east, 0, south + 1}}, 0, true},
        {"north wall, back to it", 180, {{west + 1, 0, north}, {east - 1, 0, north}}},
        {"north wall, sprinting, back to it",
         180,
         {{east - 1, 0, north}, {west + 1, 0, north}},
         0,
         true},
        {"south wall, back to it", 0, {{east - 1, 0, south}, {west + 1, 0, south}}},
        {"south wall, sprinting", 90, {{west + 1, 0, south}, {east - 1, 0, south}}, 0, true},
        {"south wall, backing", 90, {{east - 1, 0, south}, {west + 1, 0, south}}},
        // South of the terrace that fills the south-west corner, which it passes going in and
        // coming out.
        {"into the south-west corner and out",
         255,
         {{west + 6, 0, south + 1.5f}, {west, 0, south}, {west + 6, 0, south + 1.5f}},
         2},
        {"into the south-east corner and out",
         135,
         {{east - 8, 0, south + 8}, {east, 0, south}, {east - 8, 0, south + 8}}},
        {"into the north-west corner and out",
         315,
         {{west + 8, 0, north - 8}, {west, 0, north}, {west + 8, 0, north - 8}}},
        {"into the north-east corner and out",
         45,
         {{east - 8, 0, north - 8}, {east, 0, north}, {east - 8, 0, north - 8}}},
        {"sprinting into the north-west corner and out",
         0,
         {{west + 8, 0, north - 8}, {west, 0, north}, {west + 8, 0, north - 8}},
         0,
         true},
        // Sideways past each trunk, with it between the camera and him.
        {"past the apple by the plots", 0, {{-18, 0, 5}, {-8, 0, 5}}, 1},
        {"past the cherry by the pond", 0, {{14, 0, 5.5f}, {22.5f, 0, 5.5f}}, 1},
        {"past the oak by the pond", 0, {{15.5f, 0, -7.5f}, {22.5f, 0, -7.5f}}, 1},
        {"past the cherry by the west wall", 0, {{-22.8f, 0, 6.5f}, {-15.5f, 0, 6.5f}}, 1},
        {"past the apple by the gate", 0, {{1, 0, -9}, {11, 0, -9}}, 1},
        {"past the apple by the plots, sprinting", 90, {{-15, 0, -2}, {-15, 0, 8}}, 1, true},
        // The belt with the hen house at its north end and the crate at its south one.
        {"round the hen house",
         0,
         {{-3, 0, 8}, {-8.5f, 0, 8}, {-8.5f, 0, -9}, {-3, 0, -9}, {-3, 0, 8}},
         3},
        {"behind the hen house, across", 0, {{-9, 0, 6.5f}, {-2, 0, 6.5f}}, 1},
        {"behind the hen house, away from it", 0, {{-5.5f, 0, 5.9f}, {-5.5f, 0, 11}}, 1},
        {"towards the hen house, backing", 180, {{-5.5f, 0, 11}, {-5.5f, 0, 5.9f}}, 1},
    };
    return walks;
}

/// The largest moves of the camera in a frame, and how often it turned from rising to falling.
struct Motion {
    float step = 0, tilt = 0;
    int reversals = 0;
};

/// Walks each way with the keys and watches the camera frame by frame.
class CameraWalks : public PlayTest {
protected:
    static void Look(float heading) {
        FreeLookCamera& rig = *FindObjectOfType<FreeLookCamera>();
        rig.headingAxis.value = Repeat(heading - rig.target->EulerAngles().y, 360);
    }

    /// Follows the camera from frame to frame. A change of height counts as a turn once it has
    /// gone 5 cm the other way, so that the settling of a few millimetres is not one.
    class Watch {
    public:
        Watch() : _last(Camera::Main()->GetTransform()), _extreme(Height()) {}

        void Frame() {
            const Transform& camera = Camera::Main()->GetTransform();
            _motion.step = std::max(_motion.step, glm::distance(camera.Position(), _last.place));
            const float cosine = std::clamp(glm::dot(camera.Forward(), _last.forward), -1.0f, 1.0f);
            _motion.tilt = std::max(_motion.tilt, glm::degrees(std::acos(cosine)));
            _last = camera;

            const float height = Height();
            if (!_rising) {
                // Until it has gone one way, it has not turned.
                if (std::abs(height - _extreme) > 0.05f) {
                    _rising = height > _extreme;
                    _extreme = height;
                }
            } else if (*_rising ? height > _extreme : height < _extreme) {
                _extreme = height;
            } else if (std::abs(height - _extreme) > 0.05f) {
                if (*_rising) ++_motion.reversals;
                _rising = !*_rising;
                _extreme = height;
            }
        }
        const Motion& Result() const { return _motion; }

    private:
        struct Seen {
            Vector3 place, forward;
            Seen(const Transform& camera) : place(camera.Position()), forward(camera.Forward()) {}
        };
        /// Above his feet, so that the ground's own rise is not counted.
        static float Height() {
            return Camera::Main()->GetTransform().Position().y - Gardener().Position().y;
        }

        Seen _last;
        float _extreme;
        std::optional<bool> _rising;
        Motion _motion;
    };

    Motion Follow(const Walk& walk) {
        GetHost().SetKey(Key::LeftShift, walk.sprint);
        Watch watch;
        for (const Vector3& goal : std::span(walk.way).subspan(1)) {
            for (int frame = 0; glm::length(OnGround(goal - Gardener().Position())) > 0.3f;
                 ++frame) {
                if (frame > 20 * 60)
                    throw std::runtime_error(fmt::format("Stuck on {} at ({:.1f}, {:.1f})",
                                                         walk.name, Gardener().Position().x,
                                                         Gardener().Position().z));
                HeadFor(goal);
                Step();
                watch.Frame();
            }
        }
        HeadFor({});
        GetHost().SetKey(Key::LeftShift, false);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            watch.Frame();
        }
        return watch.Result();
    }

    static Vector3 OnGround(Vector3 vector) { return {vector.x, 0, vector.z}; }

    /// Puts him at the start, with the camera settled behind him.
    void Begin(Vector3 place, float heading) {
        Gardener().SetPosition(place);
        Look(heading);
        RunFor(2);
    }
};

TEST_F(CameraWalks, TheCameraMovesGentlyAlongEveryWallCornerTrunkAndTheHenHouse) {
    Play(SeasonedPlayer(0));
    std::string table =
        fmt::format("{:<46}{:>10}{:>10}{:>11}\n", "walk", "step (m)", "tilt (°)", "reversals");
    for (const Walk& walk : Walks()) {
        Begin(walk.way.front(), walk.heading);
        const Motion motion = Follow(walk);
        table += fmt::format("{:<46}{:>10.2f}{:>10.1f}{:>7} of {}\n", walk.name, motion.step,
                             motion.tilt, motion.reversals, walk.obstacles);
        EXPECT_LE(motion.step, 0.3f) << walk.name;
        EXPECT_LE(motion.tilt, 3) << walk.name;
        EXPECT_LE(motion.reversals, walk.obstacles) << walk.name;
    }
    std::cout << table;
}

TEST_F(CameraWalks, SmallStepsBehindTheHenHouseMoveTheCameraLittle) {
    Play(SeasonedPlayer(0));
    // With the house between, away from it and then across behind it, a tap of a key at a time.
    const struct {
        Vector3 start, goal;
    } lines[] = {{{-5.5f, 0, 5.9f}, {-5.5f, 0, 9}}, {{-8.5f, 0, 6.5f}, {-2.5f, 0, 6.5f}}};
    std::string worst;
    float largest = 0;
    for (const auto& [start, goal] : lines) {
        Begin(start, 0);
        while (glm::length(OnGround(goal - Gardener().Position())) > 0.15f) {
            const Vector3 from = Gardener().Position(),
                          seen = Camera::Main()->GetTransform().Position();
            while (glm::distance(Gardener().Position(), from) < 0.1f) {
                HeadFor(goal);
                Step();
            }
            HeadFor({});
            RunFor(1);
            const float moved = glm::distance(Gardener().Position(), from);
            const float ratio =
                glm::distance(Camera::Main()->GetTransform().Position(), seen) / moved;
            if (ratio > largest) {
                largest = ratio;
                worst = fmt::format("at ({:.1f}, {:.1f})", from.x, from.z);
            }
        }
    }
    std::cout << fmt::format("The camera moved at most {:.1f} times as far as he did, {}.\n",
                             largest, worst);
    EXPECT_LE(largest * 0.1f, 0.5f) << worst;
}

} // namespace
} // namespace Game::Scripts
