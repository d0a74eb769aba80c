/*
 * Turns a dead handle into an exception that tells destroyed from never set.
 */
#include "engine/core/ref.h"

namespace Engine {

void MissingReference::Throw(Handle handle) {
    throw MissingReference(handle.IsStale() ? "The object has been destroyed."
                                            : "The reference is not set.");
}

} // namespace Engine
