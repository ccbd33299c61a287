#pragma once

#include <string>
#include <string_view>

// Small values that outlive the run but are no part of the player's progress. Main thread only. A file that cannot be
// read is kept aside, or else left alone for the run, and never written over.
namespace zt::Preferences {

bool HasKey(std::string_view key);
// The fallback also stands in for a value of another kind.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

// Writes the changes now, and throws if it cannot. Otherwise they are written when the run ends.
void Save();

// For the player, what became of a stored file that could not be read; empty when there was none.
const std::string& Trouble();

} // namespace zt::Preferences
