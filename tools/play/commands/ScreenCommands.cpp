/*
 * Plays the part of a finger and an eye: gestures on named targets, checks of what is shown, and
 * commands that wait, branch or loop on it. Gestures does the input and Targets finds places and
 * texts on the screen. A target in quotes is the text of a label and another one goes to
 * Targets::Locate, which IsThere tells apart for the conditional commands.
 */
#include <cstdio>

#include "driver/Gestures.h"
#include "driver/Targets.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Slider.h"
#include "play/Command.h"

namespace zt {
namespace {

// A drag and a swipe are one gesture at two speeds: over the same distance, a swipe is more than
// three times as fast.
constexpr double DRAG_SECONDS = 0.5;
constexpr double SWIPE_SECONDS = 0.15;
// How long wait-for waits when its line gives no SECONDS.
constexpr double WAIT_FOR_SECONDS = 15;

// Reads the second and third arguments, so a command that uses it must take its TARGET first.
Vec2 Distance(const Line& line) { return {static_cast<float>(line.Number(1)), static_cast<float>(line.Number(2))}; }

void DragTo(const Line& line) {
    Gestures gestures(line.Game());
    // Drag takes an offset, not an end point: from 100,200 to 160,180 it is 60,-20. Both places
    // are read before the finger moves anything.
    Vec2 to = Targets::Locate(line.Word(1));
    gestures.Drag(line.Word(0), to - Targets::Locate(line.Word(0)), DRAG_SECONDS);
}

// The flag is the wanted state, so one method serves both expect and expect-not.
void ExpectText(const Line& line, bool visible) {
    line.Game();
    if (Targets::IsTextVisible(line.Text(0), line.Has(1) ? line.Word(1) : "") == visible) return;
    throw Error(visible ? "no visible label has that text" : "a visible label has that text");
}

// Turns the Error that Locate throws into a plain no, for callers to whom an absent target is an
// answer and not a failure. Other exceptions still pass through.
bool IsReachable(const std::string& target) {
    try {
        Targets::Locate(target);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool IsThere(const Line& line) {
    return line.Word(0).starts_with('"') ? Targets::IsTextVisible(line.Text(0)) : IsReachable(line.Word(0));
}

// None for what is no button, toggle or slider.
Ref<Control> ControlAt(const std::string& target) {
    // Asks what would handle a pointer at the target's place, so the control found need not be the
    // named object itself.
    GameObject* handler = PointerHandlerOf(RaycastInterface(Targets::Locate(target)));
    return handler ? handler->GetComponent<Control>() : nullptr;
}

// Stricter than IsThere: a control must also accept input. A text, or a target that is no control,
// only has to be there.
bool IsUsable(const Line& line) {
    line.Game();
    // Must come before ControlAt, which locates the target again and would throw if it were out of
    // reach.
    if (!IsThere(line)) return false;
    Ref<Control> control = line.Word(0).starts_with('"') ? nullptr : ControlAt(line.Word(0));
    return !control || control->AcceptsInput();
}

void When(const Line& line) {
    // A target that is not usable skips the command without an error.
    if (IsUsable(line)) line.RunRest(1);
}

void RepeatUntil(const Line& line) {
    // The target is tested before each round, so nothing runs if it is usable at the start. With
    // ROUNDS 3 the command runs in rounds 0, 1 and 2, and a fourth test that fails throws.
    for (int round = 0; !IsUsable(line); ++round) {
        if (round >= line.Number(1)) throw Error("it did not appear in so many rounds");
        // The command starts after TARGET and ROUNDS.
        line.RunRest(2);
    }
}

void WaitFor(const Line& line) {
    // Only presence ends the wait, so a disabled button does too, unlike in when and until.
    auto isThere = [&] { return IsThere(line); };
    if (!line.Game().RunUntil(isThere, line.Number(1, WAIT_FOR_SECONDS))) throw Error("it did not appear in time");
}

void ExpectEnabled(const Line& line, bool enabled) {
    line.Game();
    Ref<Control> control = ControlAt(line.Word(0));
    // IsUsable lets such a target pass, but here there would be no state to compare.
    if (!control) throw Error("it is no button, toggle or slider");
    if (control->AcceptsInput() != enabled) throw Error(enabled ? "it is disabled" : "it is enabled");
}

// The share of the first active bar of that name that is filled, as the player sees it.
void ExpectBar(const Line& line) {
    line.Game();
    for (const Ref<GameObject>& object : Targets::ObjectsNamed(line.Word(0))) {
        Slider* bar = object->GetComponent<Slider>();
        // Objects that share the name but hold no slider are passed over, and the first that holds
        // one decides.
        if (!bar) continue;
        float share = bar->NormalizedValue();
        // Both bounds are included: a share of 0.5 passes with 0.5 and 0.6.
        if (share < line.Number(1) || share > line.Number(2)) throw Error(Format("it is {0} full", share));
        return;
    }
    throw Error("no active bar has that name");
}

// Whether the animator of the first active object of that name updates, or has been switched off to rest.
void ExpectAnimator(const Line& line) {
    line.Game();
    bool running = line.Text(1) == "running";
    // Without this, a misspelled state would be taken for resting.
    if (!running && line.Text(1) != "resting") throw Error("unknown value " + line.Word(1));
    for (const Ref<GameObject>& object : Targets::ObjectsNamed(line.Word(0))) {
        Animator* animator = object->GetComponent<Animator>();
        if (!animator) continue;
        if (animator->IsEnabled() != running) throw Error(running ? "it is resting" : "it is running");
        return;
    }
    throw Error("no active object of that name has an animator");
}

// Passes for whatever Locate refuses with an Error.
void ExpectHidden(const Line& line) {
    line.Game();
    if (IsReachable(line.Word(0))) throw Error("a finger can reach it");
}

// In the entries with a comma, line.Game() is called first and its result dropped.
const CommandSet COMMANDS{
    {"tap TARGET", [](const Line& line) { Gestures(line.Game()).Tap(line.Word(0)); }},
    {"hold TARGET SECONDS", [](const Line& line) { Gestures(line.Game()).Hold(line.Word(0), line.Number(1)); }},
    {"drag TARGET DX DY",
     [](const Line& line) { Gestures(line.Game()).Drag(line.Word(0), Distance(line), DRAG_SECONDS); }},
    {"swipe TARGET DX DY",
     [](const Line& line) { Gestures(line.Game()).Drag(line.Word(0), Distance(line), SWIPE_SECONDS); }},
    {"drag-to TARGET TARGET", DragTo},
    {"wheel TARGET NOTCHES", [](const Line& line) { Gestures(line.Game()).Wheel(line.Word(0), line.Number(1)); }},
    {"key KEY [SECONDS]", [](const Line& line) { Gestures(line.Game()).Key(line.Text(0), line.Number(1, 0)); }},
    {"type \"TEXT\"", [](const Line& line) { Gestures(line.Game()).Type(line.Text(0)); }},
    {"expect \"TEXT\" [WITHIN]", [](const Line& line) { ExpectText(line, true); }},
    {"expect-not \"TEXT\" [WITHIN]", [](const Line& line) { ExpectText(line, false); }},
    {"expect-shown TARGET", [](const Line& line) { line.Game(), Targets::Locate(line.Word(0)); }},
    {"expect-uncovered TARGET", [](const Line& line) { line.Game(), Targets::ExpectUncovered(line.Word(0)); }},
    {"expect-hidden TARGET", ExpectHidden},
    {"expect-enabled TARGET", [](const Line& line) { ExpectEnabled(line, true); }},
    {"expect-disabled TARGET", [](const Line& line) { ExpectEnabled(line, false); }},
    {"expect-bar NAME LEAST MOST", ExpectBar},
    {"expect-animator TARGET running|resting", ExpectAnimator},
    {"wait-for TARGET [SECONDS]", WaitFor},
    {"when TARGET COMMAND...", When},
    {"until TARGET ROUNDS COMMAND...", RepeatUntil},
    {"look", [](const Line& line) { line.Game(), std::puts(Targets::DescribeScreen().c_str()); }},
    {"screenshot FILE", [](const Line& line) { line.Game(), Renderer::Get().SaveScreenshot(line.Text(0)); }},
};

} // namespace

} // namespace zt
