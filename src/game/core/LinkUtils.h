#pragma once

#include <string>

namespace zt {

namespace LinkUtils {

void OpenLink(const std::string& url);

} // namespace LinkUtils

} // namespace zt
