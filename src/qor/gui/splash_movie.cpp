/*
 * Plays the configured movie full screen on white, filling the screen and without controls; with
 * an empty path the call does nothing.
 */
#include "qor/gui/splash_movie.h"

#include "engine/device/application.h"
#include "qor/core/settings.h"

namespace Qor {

void SplashMovie::Play() {
    const std::string& path = QorSettings::settings().splash_video_path;
    if (path.empty()) return;

    Application::PlayFullScreenMovie(path, {.background = Colors::White,
                                            .showControls = false,
                                            .scaling = MovieStyle::Scaling::AspectFill});
}

} // namespace Qor
