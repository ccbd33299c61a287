#pragma once

#include "engine/Prelude.h"

namespace zt {

// The entry of a short settings list that has that key, or none. A key that is listed twice is an error.
template <class Entry, class Key>
const Entry* FindEntry(const std::vector<Entry>& list, Key Entry::* member, Key key) {
    auto matches = [&](const Entry& entry) { return entry.*member == key; };
    if (CountIf(list, matches) > 1) throw Error(ErrorKind::Argument, Format("The settings list {0} twice", key));
    return FindIf(list, matches);
}

template <class Entry, class Key>
const Entry& RequireEntry(const std::vector<Entry>& list, Key Entry::* member, Key key) {
    if (const Entry* entry = FindEntry(list, member, key)) return *entry;
    throw Error(ErrorKind::KeyNotFound, Format("The settings have no entry for {0}", key));
}

} // namespace zt
