/*
 * Works out whether the player must consent to adverts, offers a form for it, and keeps the answer
 * in Preferences. Update decides whether consent is needed, LoadForm hands out a Form only when it
 * is, and Form::Show leads back to ShowForm, which stores the answer. Status combines the two
 * pieces of state, _isRequired and the stored key.
 */
#include "platform/local/LocalAdConsent.h"

#include "engine/storage/Preferences.h"

namespace zt {
namespace {

// The key's presence means answered: a refusal is stored as 0, and Status still reports Obtained
// for it.
constexpr char ANSWER_KEY[] = "platform.ad-consent";

} // namespace

class LocalAdConsent::Form : public IAdConsentForm {
public:
    explicit Form(LocalAdConsent* service) : _service(service) {}

    void Show(const Object* owner, AdConsentReply dismissed) override {
        _service->ShowForm(WhileAlive(owner, dismissed));
    }

private:
    Ref<LocalAdConsent> _service;
};

void LocalAdConsent::Update(const Object* owner, bool underAge, const AdConsentDebugSettings& debug,
                            AdConsentReply done) {
    done = WhileAlive(owner, done);
    auto update = [=, this] {
        _isRequired = !underAge && debug.Geography != DebugGeography::NotEEA;
        done({});
    };
    _line.Request({"Update", "", {{"geography", int64_t(debug.Geography)}}}, update, Refuse(owner, done));
}

bool LocalAdConsent::IsFormAvailable() const { return _isRequired.value_or(false); }

void LocalAdConsent::LoadForm(const Object* owner, Reply<AdConsentFormPtr, std::optional<ServiceError>> done) {
    done = WhileAlive(owner, done);
    auto load = [=, this] {
        // Checked when the request runs, not when LoadForm is called, so an update finished in
        // between counts.
        if (!IsFormAvailable()) return done(nullptr, ServiceError{2, "NoForm", 0, "No form is available."});
        done(std::make_shared<Form>(this), {});
    };
    _line.Request({"LoadForm"}, load, [=, this] { done(nullptr, _line.Refusal()); });
}

AdConsentStatus LocalAdConsent::Status() const {
    // An empty optional does not equal false, so before the first update a stored answer still
    // gives Obtained. Past this test a set _isRequired can only be true.
    if (_isRequired == false) return AdConsentStatus::NotRequired;
    if (Preferences::HasKey(ANSWER_KEY)) return AdConsentStatus::Obtained;
    return _isRequired ? AdConsentStatus::Required : AdConsentStatus::Unknown;
}

void LocalAdConsent::Reset() {
    _line.Record({"Reset"});
    _isRequired.reset();
    Preferences::DeleteKey(ANSWER_KEY);
    Remember();
}

void LocalAdConsent::ShowForm(AdConsentReply dismissed) {
    auto show = [=, this] {
        Ask({SheetKind::AdConsent}, [=, this](bool allowed) {
            Preferences::SetInt(ANSWER_KEY, allowed);
            Remember();
            dismissed({});
        });
    };
    // The owner is nullptr because Form::Show has already tied the reply to its owner.
    _line.Request({"Show"}, show, Refuse(nullptr, dismissed));
}

} // namespace zt
