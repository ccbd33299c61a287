#pragma once

#include <string>

namespace zt {

class Random;

// A version 4 identifier in its 36-character hyphenated form.
std::string NewGuid(Random& random);

} // namespace zt
