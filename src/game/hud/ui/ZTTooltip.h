#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/hud/ui/HudClearance.h"

namespace zt {

// The one tooltip. It follows an element of the interface or an object of the world for three seconds, or until the
// player presses elsewhere.
class ZTTooltip : public Singleton<ZTTooltip> {
public:
    void Describe(Fields& fields) override;

    // The offset is in the target's space: pixels on the screen, units in the world.
    void ShowTooltip(std::string_view text, GameObject* associatedComponent, std::optional<Vec2> offset = {});
    // The tooltip takes the content over, and destroys it when it hides.
    void ShowCustomContent(std::string_view text, const std::vector<Ref<GameObject>>& customContent,
                           GameObject* associatedTransform, std::optional<Vec2> offset = {});
    void HideTooltip();
    void SetText(std::string_view text);

    // Every tag but a line break counts as `tagVisualWidth` characters.
    static std::string BreakText(std::string_view text, int maxCharsPerLine, int tagVisualWidth);

private:
    void Start() override;
    void BeginNewSession(Task<> session);
    Task<> Follow(Ref<GameObject> target, Vec2 offset);
    Task<> HideTooltipAsync();
    void SetShown(bool shown);
    void PlaceAt(const GameObject& target, Vec2 offset);
    void StandClearOfTheHud();
    void ClampTooltipToCanvas();

    Ref<GameObject> _visualWrapperTransform;
    Ref<GameObject> _customContentTransform;
    Ref<GameObject> _tooltipCanvasRect;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _label;
    // Names of parts of the HUD, separated by spaces, that the box comes down below rather than stand over them; while
    // a menu dims the game, the second ones.
    std::string _keepClearOf;
    std::string _keepClearOfInMenus;
    std::optional<HudClearance> _clearance;
    Routine _session;
    Tween _fadeTween;
};

} // namespace zt
