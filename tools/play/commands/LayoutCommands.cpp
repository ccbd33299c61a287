#include "driver/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerPlant.h"
#include "game/world/InteractionController.h"
#include "play/Command.h"
#include "play/Script.h"

namespace zt {
namespace {

// A fault must outlast what moves on its own for a while: a menu's bounce, a box sliding in, a number floating away.
constexpr double SETTLE_STEP_SECONDS = 0.25;
constexpr int SETTLE_STEPS = 4;
constexpr double MENU_OPENS_SECONDS = 0.6;
// A prompt shows only what its caller asks, and a seat opens the muscle's menu with its turbine.
constexpr std::array PASSED_OVER{MenuType::Undefined, MenuType::NotApplicable, MenuType::MessagePopup,
                                 MenuType::MuscleManagementMenu};

// Where a failed check leaves a picture of the screen, if anywhere.
std::string failureScreenshot;

std::vector<std::string> TextsOf(const std::vector<LayoutCheck::Fault>& faults, bool atOnce) {
    std::vector<std::string> texts;
    for (const LayoutCheck::Fault& fault : faults) {
        if (fault.isAtOnce == atOnce) texts.push_back(fault.text);
    }
    return texts;
}

void ExpectLayout(GameDriver& game, bool isSwept = false) {
    std::vector<LayoutCheck::Fault> found = LayoutCheck::Faults(isSwept);
    // The picture of a moment is taken in it.
    std::vector<std::string> atOnce = TextsOf(found, true);
    if (!atOnce.empty() && !failureScreenshot.empty()) Renderer::Get().SaveScreenshot(failureScreenshot);
    std::vector<std::string> faults = TextsOf(found, false);
    for (int step = 0; step < SETTLE_STEPS && !faults.empty(); ++step) {
        game.RunSeconds(SETTLE_STEP_SECONDS);
        std::vector<std::string> still = TextsOf(LayoutCheck::Faults(isSwept), false);
        std::erase_if(faults, [&](const std::string& fault) { return !Contains(still, fault); });
    }
    if (faults.empty() && atOnce.empty()) return;
    if (atOnce.empty() && !failureScreenshot.empty()) Renderer::Get().SaveScreenshot(failureScreenshot);
    faults.insert(faults.begin(), atOnce.begin(), atOnce.end());
    throw Error(Join(faults, "\n"));
}

void CheckLayout(const Line& line) {
    if (line.Text(0) == "off") {
        line.GetScript().AfterEachLine = nullptr;
        return;
    }
    if (line.Text(0) != "on") throw Error("unknown value " + line.Word(0));
    failureScreenshot = line.Has(1) ? line.Text(1) : "";
    GameDriver* game = &line.Driver();
    line.GetScript().AfterEachLine = [game] { ExpectLayout(*game); };
}

// The check at the far ends of each list in the menu too, where its last row must show whole.
void ExpectLayoutScrolled(GameDriver& game, const UIMenu& menu) {
    ExpectLayout(game);
    for (const Ref<ScrollView>& view : menu.GetObject().GetComponentsInChildren<ScrollView>()) {
        if (!view->IsEnabled() || !Canvas::Shows(view->GetObject())) continue;
        Vec2 rest = view->NormalizedPosition();
        for (Vec2 end : {Vec2{0, 0}, Vec2{1, 1}}) {
            view->SetNormalizedPosition(end);
            game.RunFrames(2);
            if (view) ExpectLayout(game);
        }
        if (view) view->SetNormalizedPosition(rest);
    }
}

// Each menu of the active location and each global one, alone on the screen in turn.
void CheckMenus(const Line& line) {
    GameDriver& game = line.Game();
    std::vector<std::string> faults;
    for (MenuType type : EnumValues<MenuType>()) {
        if (Contains(PASSED_OVER, type)) continue;
        Ref<UIMenu> menu = UIManager::Instance()->TryGetMenuByType(type);
        if (!menu || menu->IsOpen()) continue;
        menu->OpenMenu();
        game.RunSeconds(MENU_OPENS_SECONDS);
        try {
            ExpectLayoutScrolled(game, *menu);
        } catch (const Error& error) {
            faults.push_back(EnumName(type) + ":\n" + error.Message());
        }
        if (menu) menu->CloseMenu();
        game.RunSeconds(MENU_OPENS_SECONDS);
    }
    if (!faults.empty()) throw Error(Join(faults, "\n"));
}

void ExpectLayoutInOpenMenus(const Line& line) {
    GameDriver& game = line.Game();
    for (const Ref<UIMenu>& menu : UIManager::Instance()->CurrentlyOpenMenus()) {
        if (menu) ExpectLayoutScrolled(game, *menu);
    }
}

// The check at every height that a drag can bring the plant's camera to, from its top to its bottom, and back where it
// was: what the HUD stands over changes as the floors pass under it.
constexpr float SWEEP_STEP = 0.2f;

void ExpectLayoutSwept(const Line& line) {
    GameDriver& game = line.Game();
    Ref<InteractionController> camera = InteractionController::Instance();
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    if (!camera || !location || !location->IsBound()) throw Error("no location is in view");
    ViewportDimensions limits = location->PowerPlant->GetViewportDimensions();
    Vec2 rest = camera->CurrentPosition();
    std::vector<std::string> faults;
    for (float y = limits.TopHeight; y > limits.BottomHeight - SWEEP_STEP; y -= SWEEP_STEP) {
        float height = std::max(y, limits.BottomHeight);
        camera->OverridePosition({rest.x, height});
        game.RunFrames(2);
        try {
            ExpectLayout(game, true);
        } catch (const Error& error) {
            faults.push_back(Format("at height {0}:\n{1}", ToText(height), error.Message()));
        }
    }
    camera->OverridePosition(rest);
    game.RunFrames(2);
    if (!faults.empty()) throw Error(Join(faults, "\n"));
}

const CommandSet COMMANDS{
    {"expect-layout", [](const Line& line) { ExpectLayout(line.Game()); }},
    {"check-layout on|off [FAILURE-SCREENSHOT]", CheckLayout},
    {"check-menus", CheckMenus},
    {"expect-layout-scrolled", ExpectLayoutInOpenMenus},
    {"expect-layout-swept", ExpectLayoutSwept},
};

} // namespace

} // namespace zt
