#pragma once

namespace Host {

/// From now on SIGINT and SIGTERM only raise a flag, so that the program can quit normally, and a
/// closed pipe or a file over its size limit fails the write instead of ending the process.
void CatchSignals();

bool WasQuitSignalled();

} // namespace Host
