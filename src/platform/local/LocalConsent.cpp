/*
 * Asks the player about the consent topics in the settings and keeps one answer per topic in
 * Preferences. ShowFirstLayer opens the screen and queues the replies in _waiting, and Finish
 * stores the answers, empties the queue and replies to everyone in it. A topic without a key is
 * unanswered, which differs from one refused with 0.
 */
#include "platform/local/LocalConsent.h"

#include "engine/storage/Preferences.h"

namespace zt {
namespace {

std::string KeyOf(const std::string& templateId) { return "platform.consent." + templateId; }
bool IsGranted(const ConsentTopic& topic) { return Preferences::GetInt(KeyOf(topic.TemplateId)) == 1; }

} // namespace

void LocalConsent::Initialize(const Object* owner, Reply<ConsentReadyStatus> ready, ErrorReply failed) {
    ready = WhileAlive(owner, ready);
    _line.Request({"Initialize"}, [=, this] { ready({HasUnansweredTopic(), GetConsents()}); }, Refuse(owner, failed));
}

void LocalConsent::ShowFirstLayer(const Object* owner, Reply<ConsentResponse> answered) {
    answered = WhileAlive(owner, answered);
    auto show = [=, this] {
        _waiting.push_back(answered);
        // The layer is already open for the first asker, so later ones just wait for the same
        // answer.
        if (_waiting.size() > 1) return;
        std::vector<ConsentChoice> choices;
        for (const auto& topic : _context.Settings.ConsentTopics) choices.push_back({topic, IsGranted(topic)});
        _context.Screens->AskConsent(choices, Deferred<ConsentResponse>(std::bind_front(&LocalConsent::Finish, this)));
    };
    _line.Request({"ShowFirstLayer"}, show,
                  [=, this] { answered({ConsentInteraction::NoInteraction, GetConsents()}); });
}

std::vector<ServiceConsent> LocalConsent::GetConsents() const {
    std::vector<ServiceConsent> consents;
    for (const auto& topic : _context.Settings.ConsentTopics) consents.push_back({topic.TemplateId, IsGranted(topic)});
    return consents;
}

bool LocalConsent::HasUnansweredTopic() const {
    return std::ranges::any_of(_context.Settings.ConsentTopics,
                               [](const auto& topic) { return !Preferences::HasKey(KeyOf(topic.TemplateId)); });
}

void LocalConsent::Finish(ConsentResponse response) {
    bool interacted = response.Interaction != ConsentInteraction::NoInteraction;
    if (interacted) {
        for (const auto& consent : response.Consents) Preferences::SetInt(KeyOf(consent.TemplateId), consent.Status);
        Remember();
    }
    // Read back from the store, so the reply covers each topic in the settings, even when the
    // player did nothing.
    response.Consents = GetConsents();
    // The queue is emptied before the replies go out, so a reply that calls ShowFirstLayer opens a
    // new layer.
    for (const auto& answered : std::exchange(_waiting, {})) _line.Later([=] { answered(response); });
    if (interacted) ConsentUpdated.Raise(response.Consents);
}

} // namespace zt
