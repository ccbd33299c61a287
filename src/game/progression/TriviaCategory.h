#pragma once

#include "base/Enum.h"

namespace zt {

// The numbers are keys in save files.
ZT_ENUM(TriviaCategory, Electricity, Christmas, Zizuzurarav);

// Also the index of a question and of its prize within a session.
ZT_ENUM(Difficulty, Easy, Medium, Hard);

} // namespace zt
