/*
 * Starts the engine with scripted answers in place of the platform's screens, and lets a test
 * restart it.
 */
#pragma once

#include "platform/ScriptedScreens.h"
#include "support/EngineTest.h"

namespace zt {

class PlatformFixture : public EngineTest {
protected:
    static Platform& Services() { return Platform::Get(); }
    virtual void Configure(PlatformSettings&) {}

    void SetUp() override {
        StartEngine();
        Configure(Services().Settings());
        _player = ScriptedScreens::Install();
    }

    // SetUp configures the settings afresh and installs a new _player, so answers set before the
    // restart are lost.
    void StartAgain() {
        StopEngine();
        SetUp();
    }

    // Long enough for a few answers that follow each other.
    void Settle() { RunFrames(10); }
    std::string DataPath(const std::string& name) const { return _options.dataFolder + "/" + name; }

    std::shared_ptr<ScriptedScreens> _player;
};

} // namespace zt
