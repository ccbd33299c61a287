#pragma once

#include <string>

namespace zt {

namespace LinkUtils {

// A web or mail address, or the path of a page that ships with the game, under assets.
void OpenLink(const std::string& url);
// How the link reads as plain text: an address as it is, a page by the place of its file.
std::string Describe(const std::string& url);

} // namespace LinkUtils

} // namespace zt
