/*
 * Closes the descriptor at the end of its owner's life, unless opening failed and left it
 * negative.
 */
#include "engine/storage/FileDescriptor.h"

#include <unistd.h>

namespace zt {

FileDescriptor::~FileDescriptor() {
    if (IsOpen()) close(_descriptor);
}

} // namespace zt
