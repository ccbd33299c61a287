#pragma once

#include "platform/ServiceLine.h"

namespace zt {

// The parameters as one JSON object.
std::string ParametersToJson(const EventParameters& parameters);

// Adds a line of JSON to a file. A file that would outgrow the limit first becomes "<path>.1", in place of the one
// before it. False if the line could not be written.
bool AppendToJournal(const std::string& path, int64_t maxBytes, const ServiceCall& call);

} // namespace zt
