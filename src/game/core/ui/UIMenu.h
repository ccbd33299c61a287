#pragma once

#include <any>

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"
#include "game/core/MenuType.h"

namespace zt {

class Animator;
class Canvas;
class CanvasGroup;
class ScrollView;
class UIManager;

ZT_ENUM(MenuAnimationType, Slide = 0, Scale);

struct MenuSizeSettings {
    void Describe(Fields& fields);

    float Height = 0;
};

// A menu or popup on a canvas of its own, hidden until it is opened. Its object stays active while it is closed.
// Overrides of Awake, Start, OnDestroy, OpenMenu and CloseMenu call these.
class UIMenu : public Component {
public:
    void Describe(Fields& fields) override;

    // The parameter is handed on to Opened.
    virtual void OpenMenu(const std::any& param = {});
    virtual void CloseMenu();
    void ToggleMenu();
    bool IsOpen() const { return m_isOpen; }
    // Closed, but still sliding away.
    bool IsClosing() const;
    // While it is open the game behind it is dimmed.
    bool DimsTheGame() const { return m_showFocusArea && !m_transparentFocusArea; }
    // Nothing closes a pinned menu.
    void SetPinned(bool pinned) { _pinned = pinned; }

    void SetHeight(float height, float animationDuration);
    void SetHeightByIndex(int index, float animationDuration = 0.2f);
    void ToggleSize();
    // Scrolls the target to the top of the view.
    static void ScrollTo(ScrollView* scrollRect, GameObject* scrollViewContentWrapper, GameObject* target);
    void BindToTransform(GameObject* parent);
    // For the end of an animator's hide animation.
    void OnCloseAnimationComplete() { ShowCanvas(false); }

    zt::MenuType MenuType = zt::MenuType::Undefined;
    ContextualMenuType ContextType = ContextualMenuType::Undefined;
    // A stacked menu: it opens over the others and is not tracked as open.
    bool ShouldNotCloseOtherMenusWhenOpened = false;

    Event<std::any> Opened;
    Event<> Closed;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void M_uiManager_FocusAreaClicked();

    Ref<UIManager> _uiManager;
    bool m_isOpen = false;

private:
    void BuildSequences();
    Tween TweenToState(bool open, float seconds);
    void ShowCanvas(bool shown);
    void ReportClosed();

    bool m_showFocusArea = false;
    bool m_transparentFocusArea = false;
    bool _overrideFocusAreaColor = false;
    Color _focusAreaOverrideColor;

    MenuAnimationType _animationType = MenuAnimationType::Slide;
    Ref<GameObject> _targetAnimationTransform;
    Vec2 _startingSize;
    Vec2 _targetSize{1, 1};
    float _startingPosition = 0;
    Vec2 _startingPositionV;
    Ref<Animator> m_menuAnimator;
    Sequence _openSequence;
    Sequence _closeSequence;

    Ref<GameObject> _menuResizingTransform;
    std::vector<MenuSizeSettings> _sizeSettings;
    int _currentHeightIndex = 0;
    Tween _resizing;

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> m_canvasGroup;
    bool _pinned = false;
};

} // namespace zt
