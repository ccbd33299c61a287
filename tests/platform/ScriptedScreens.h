/*
 * Answers the platform's screens from public fields that a test sets beforehand, and counts what
 * was shown. Every reply is called before the method returns, so no frame passes between question
 * and answer.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/PlatformScreens.h"

namespace zt {

// Stands in for the player on the services' screens, and answers each at once.
class ScriptedScreens : public IPlatformScreens {
public:
    // For the current run.
    static std::shared_ptr<ScriptedScreens> Install() {
        auto screens = std::make_shared<ScriptedScreens>();
        Platform::Get().SetScreens(screens);
        return screens;
    }

    // With Granular, the topics in GrantedTopics are granted.
    ConsentInteraction Interaction = ConsentInteraction::AcceptAll;
    std::vector<std::string> GrantedTopics;
    bool Confirms = true;
    bool WatchesThrough = true;

    int ConsentLayers = 0;
    int Adverts = 0;
    std::vector<Sheet> Sheets;

    void AskConsent(const std::vector<ConsentChoice>& choices, Reply<ConsentResponse> answered) override {
        ++ConsentLayers;
        ConsentResponse response{Interaction};
        for (const auto& choice : choices) {
            const std::string& id = choice.Topic.TemplateId;
            // With Granular and "ads" granted, the topics stats and ads give false and true.
            // AcceptAll grants each topic and ignores the list; other interactions, NoInteraction
            // included, still answer, with each topic denied.
            bool picked = Interaction == ConsentInteraction::Granular && std::ranges::count(GrantedTopics, id) > 0;
            response.Consents.push_back({id, picked || Interaction == ConsentInteraction::AcceptAll});
        }
        answered(response);
    }

    void Ask(const Sheet& sheet, Reply<bool> confirmed) override {
        Sheets.push_back(sheet);
        confirmed(Confirms);
    }

    // The length is ignored; WatchesThrough alone decides.
    void PlayAdvert(float, Reply<bool> watchedThrough) override {
        ++Adverts;
        watchedThrough(WatchesThrough);
    }
};

} // namespace zt
