#pragma once

namespace zt {

class Fields;

// The base of whatever is made by its registered type name: components, assets, polymorphic saved records.
// A plain struct needs no base: a Describe member is enough.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    // Lists the fields that configuration, templates and saves read and write (see Fields.h).
    virtual void Describe(Fields&) {}
};

} // namespace zt
