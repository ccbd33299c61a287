#pragma once

#include <string>

namespace zt {

// The name of the GL renderer that a window would get, or an empty text where there is none. It is asked in a child
// process, because a software GL that is once loaded keeps tens of MiB and a thread per core until the program ends.
// Call it before the video subsystem starts, or the child would share the display's connection.
std::string AskGlRenderer();

} // namespace zt
