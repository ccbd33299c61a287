#pragma once

#include "engine/Prelude.h"
#include "game/core/Observable.h"
#include "game/world/LocalView.h"

namespace zt {

// One step of the opening, between feature flags: when those before it are unlocked, a line says how to earn the next.
// The flags are saved, so a returning player carries on from the same step and hears nothing of the earlier ones.
// The opening is the main location's: elsewhere a step waits, quietly, for the player's return there.
class OpeningHint : public Component {
public:
    void Describe(Fields& fields) override;

    // The step under way says its line once more, unless the player has already done what it says.
    static void SayAgain();

    // Also when a later session, or a return to the main location, finds the player at this step.
    Event<> Began;

private:
    void Start() override;
    void OnDestroy() override;
    Task<> Follow();
    void Begin(bool speak);
    Task<> Speak();
    // The step is done: its line, if it still shows, goes at once.
    Task<> End();
    // A line that is no longer advice leaves the box as soon as the player has followed it.
    Task<> WatchAdvice();
    bool IsUnderWay() const;
    bool IsAdviceDone() const;
    Task<> FollowView();
    void SeeView(LocalView view);
    void ShowAim();
    void HideAim();
    static bool IsInOpeningsLocation();
    static Observable<bool>& Flag(const std::string& name);

    // All of them; none for the first step.
    std::vector<std::string> _after;
    std::string _until;
    std::string _line;
    // Optional: the name of a test that the line's advice has been followed, which may come before the step's end.
    std::string _done;
    // Optional, for a step without a task widget: a few words of what to aim for, on a card among the tasks.
    std::string _aim;
    Prefab _aimCard;
    Ref<GameObject> _aimPlace;
    // Says the line in a later session too: for a step that has no task widget.
    bool _remind = false;
    // Before the line: a step with a task widget waits for it, so that the box can make room for the task.
    double _pause = 0.4;
    // The step began, or its line came due, while the player was in another location.
    bool _owed = false;
    Ref<GameObject> _shownAim;
    bool _isInPlantView = true;
};

} // namespace zt
