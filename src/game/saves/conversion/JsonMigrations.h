#pragma once

#include <string>

#include "engine/assets/Json.h"

// Upgrades on the bare JSON tree, for an early layout whose versions read "0.3.00" to "0.7.00". The boot does not use
// them: see SaveConversion. A step passes over a path that is absent or has another shape.

namespace zt {

class IJsonMigration {
public:
    virtual ~IJsonMigration() = default;
    virtual std::string FromVersion() const = 0;
    virtual std::string ToVersion() const = 0;
    // Changes the root object in place.
    virtual Json& Up(Json& root) const = 0;
};

class Migrate_03_to_04 : public IJsonMigration {
public:
    std::string FromVersion() const override { return "0.3.00"; }
    std::string ToVersion() const override { return "0.4.00"; }
    Json& Up(Json& root) const override;
};

class Migrate_04_to_05 : public IJsonMigration {
public:
    std::string FromVersion() const override { return "0.4.00"; }
    std::string ToVersion() const override { return "0.5.00"; }
    Json& Up(Json& root) const override;
};

class Migrate_05_to_06 : public IJsonMigration {
public:
    std::string FromVersion() const override { return "0.5.00"; }
    std::string ToVersion() const override { return "0.6.00"; }
    Json& Up(Json& root) const override;
};

class Migrate_06_to_07 : public IJsonMigration {
public:
    std::string FromVersion() const override { return "0.6.00"; }
    std::string ToVersion() const override { return "0.7.00"; }
    Json& Up(Json& root) const override;

    static Json& SetVersion(Json& root, const std::string& to);
};

namespace SaveUpgrader {

// Applies the migrations in turn, from the document's version on, and returns compact text.
std::string UpgradeJson(const std::string& raw);
// The same for the main save file, which is written only if it changes.
std::string UpgradeOnDisk();

} // namespace SaveUpgrader
} // namespace zt
