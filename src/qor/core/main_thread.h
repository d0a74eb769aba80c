#pragma once

namespace Qor {

/// Takes the calling thread for the one that runs the frames.
void MarkMainThread();
bool IsMainThread();

} // namespace Qor
