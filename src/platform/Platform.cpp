/*
 * Builds the local implementation of each platform service and hands it out through its interface,
 * so callers depend on the interfaces alone. The services are all constructed from one
 * LocalContext, which holds the settings, the screens and the service lines. Settings and
 * SetScreens therefore act on state that the services have in common, and Line finds one service's
 * line to steer how it answers.
 */
#include "platform/Platform.h"

#include "base/Error.h"
#include "engine/Application.h"
#include "engine/PerRun.h"
#include "platform/local/LocalAdConsent.h"
#include "platform/local/LocalAdverts.h"
#include "platform/local/LocalCloud.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalNetwork.h"
#include "platform/local/LocalReporting.h"
#include "platform/local/LocalReview.h"
#include "platform/local/LocalSignIn.h"
#include "platform/local/LocalStore.h"
#include "platform/ui/OverlayScreens.h"

namespace zt {

// Members are built in the order written and destroyed in reverse. Context has to stay first
// because the others are constructed from it, and SignIn has to stay ahead of Cloud, which is
// constructed with it.
struct Platform::Services {
    LocalContext Context{PlatformSettings::Load(), Application::DataFolder(), std::make_shared<OverlayScreens>()};
    LocalConsent Consent{Context};
    LocalAnalytics Analytics{Context};
    LocalSocial Social{Context};
    LocalRecorder Recorder{Context};
    LocalCrashReports CrashReports{Context};
    LocalSignIn SignIn{Context};
    LocalCloud Cloud{Context, SignIn};
    LocalStore Store{Context};
    LocalAdverts Adverts{Context};
    LocalAdConsent AdConsent{Context};
    LocalReview Review{Context};
    LocalNetwork Network{Context};
    LocalDevice Device{Context};
    LocalAndroid Android{Context};
};

Platform& Platform::Get() { return PerRun<Platform>(); }

Platform::Platform() : _services(std::make_unique<Services>()) {}
// Defined here because Services is complete only in this file, and the unique_ptr needs the
// complete type to delete it.
Platform::~Platform() = default;

IConsent& Platform::Consent() { return _services->Consent; }
IAnalytics& Platform::Analytics() { return _services->Analytics; }
ISocial& Platform::Social() { return _services->Social; }
IRecorder& Platform::Recorder() { return _services->Recorder; }
ICrashReports& Platform::CrashReports() { return _services->CrashReports; }
ICloud& Platform::Cloud() { return _services->Cloud; }
ISignIn& Platform::SignIn() { return _services->SignIn; }
IStore& Platform::Store() { return _services->Store; }
IAdverts& Platform::Adverts() { return _services->Adverts; }
IAdConsent& Platform::AdConsent() { return _services->AdConsent; }
IReview& Platform::Review() { return _services->Review; }
INetwork& Platform::Network() { return _services->Network; }
IDevice& Platform::Device() { return _services->Device; }
IAndroid& Platform::Android() { return _services->Android; }

PlatformSettings& Platform::Settings() { return _services->Context.Settings; }

// The match is exact and case-sensitive. Names passed over on the way are gathered with a leading
// space each, so a failed search can list all of them in its message.
ServiceLine& Platform::Line(std::string_view service) {
    std::string names;
    for (ServiceLine* line : _services->Context.Lines) {
        if (line->Name() == service) return *line;
        names += " " + line->Name();
    }
    throw Error(ErrorKind::Argument, fmt::format("There is no service \"{}\". There are:{}", service, names));
}

void Platform::SetScreens(std::shared_ptr<IPlatformScreens> screens) {
    _services->Context.Screens = std::move(screens);
}

} // namespace zt
