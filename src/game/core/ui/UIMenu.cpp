/*
 * Takes a menu from registration through opening and closing to its removal. Awake hides the
 * canvas and registers with the UIManager, Start builds the tweens, and OpenMenu and CloseMenu
 * then move between two states held in m_isOpen. Opening shows the canvas at once, while an
 * animated close leaves it on until the animation has ended, which is the span IsClosing reports.
 * The remaining methods resize the menu and scroll its lists.
 */
#include "game/core/ui/UIMenu.h"

#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/core/ui/UIManager.h"

namespace zt {
namespace {

constexpr float OPEN_SECONDS = 0.45f;
constexpr float CLOSE_SECONDS = 0.25f;

} // namespace

void MenuSizeSettings::Describe(Fields& fields) { FIELDS(Height); }

void UIMenu::Describe(Fields& fields) {
    FIELDS(MenuType, ContextType, ShouldNotCloseOtherMenusWhenOpened);
    FIELDS(m_showFocusArea, m_transparentFocusArea, _overrideFocusAreaColor, _focusAreaOverrideColor);
    FIELDS(_animationType, _targetAnimationTransform, _startingSize, _targetSize, _startingPosition, _startingPositionV,
           m_menuAnimator);
    FIELDS(_menuResizingTransform, _sizeSettings, Opened, Closed);
}

void UIMenu::Awake() {
    _canvas = GetComponent<Canvas>();
    m_canvasGroup = GetComponent<CanvasGroup>();
    ShowCanvas(false);
    if (MenuType == zt::MenuType::Undefined) Log::Error("MenuType should not be Undefined for " + GetObject().Name());
    _uiManager = UIManager::Instance();
    _uiManager->RegisterMenuByType(MenuType, this);
    _uiManager->FocusAreaClicked.Subscribe(this, &UIMenu::M_uiManager_FocusAreaClicked);
}

void UIMenu::Start() {
    // Without a target no sequences are built, and a menu that has no animator either is hidden at
    // once by CloseMenu.
    if (_targetAnimationTransform) BuildSequences();
    if (!_sizeSettings.empty()) SetHeightByIndex(0);
}

void UIMenu::OnDestroy() {
    if (!_uiManager || MenuType == zt::MenuType::Undefined) return;
    _uiManager->UnregsiterMenuByType(MenuType);
    // A menu destroyed while open must still leave the manager's list and take its dimming along.
    // Closed is not raised on this path.
    if (m_isOpen && !Application::IsQuitting()) ReportClosed();
}

void UIMenu::BuildSequences() {
    _openSequence = Tweens::NewSequence(this);
    _openSequence.Append(TweenToState(true, OPEN_SECONDS).SetEase(Ease::OutElastic, 0, 1));
    // Kept after it finishes, so that each opening can restart the same sequence.
    _openSequence.SetAutoKill(false).Pause();

    _closeSequence = Tweens::NewSequence(this);
    _closeSequence.Append(TweenToState(false, CLOSE_SECONDS).SetEase(Ease::InBack, 0.5f));
    // The canvas goes off only after the tween, or the closing movement would not be seen.
    _closeSequence.AppendCallback([this] { ShowCanvas(false); });
    _closeSequence.SetAutoKill(false).Pause();
}

Tween UIMenu::TweenToState(bool open, float seconds) {
    if (_animationType == MenuAnimationType::Scale) {
        return Tweens::AnchorMax(_targetAnimationTransform, open ? _targetSize : _startingSize, seconds)
            .From(open ? _startingSize : _targetSize);
    }
    // A zero vector selects the vertical slide by _startingPosition. For example, (0, 0) moves y
    // alone, while (0, 300) has a squared length of 90000 and moves along the vector.
    if (_startingPositionV.SqrMagnitude() < 1e-10f) {
        return Tweens::MoveY(_targetAnimationTransform, open ? 0 : _startingPosition, seconds)
            .From(open ? _startingPosition : 0);
    }
    return Tweens::Move(_targetAnimationTransform, open ? Vec2{} : _startingPositionV, seconds)
        .From(open ? _startingPositionV : Vec2{});
}

void UIMenu::ShowCanvas(bool shown) {
    _canvas->SetEnabled(shown);
    m_canvasGroup->SetAlpha(shown ? 1 : 0);
    m_canvasGroup->SetInteractable(shown);
    m_canvasGroup->SetBlocksRaycasts(shown);
}

void UIMenu::OpenMenu(const std::any& param) {
    if (m_isOpen) return;
    // A close that is still running would end by hiding the canvas of the menu just opened.
    _closeSequence.Pause();
    ShowCanvas(true);
    if (m_menuAnimator) {
        m_menuAnimator->SetTrigger("Show");
    } else {
        _openSequence.Restart();
    }

    // The manager is told before m_isOpen is set, so IsOpen is still false during this call;
    // listeners of Opened already see it true.
    _uiManager->OnMenuOpened(this);
    if (m_showFocusArea) {
        // The override colour wins over the transparent setting.
        _overrideFocusAreaColor ? _uiManager->ShowFocusArea(_focusAreaOverrideColor)
                                : _uiManager->ShowFocusArea(m_transparentFocusArea);
    }
    m_isOpen = true;
    Opened.Raise(param);
}

void UIMenu::CloseMenu() {
    if (!m_isOpen || _pinned) return;
    if (m_menuAnimator) {
        // On this path the canvas stays on until OnCloseAnimationComplete is called.
        m_menuAnimator->SetTrigger("Hide");
    } else if (_closeSequence.IsActive()) {
        // Otherwise both sequences would move the same transform at once.
        _openSequence.Pause();
        _closeSequence.Restart();
    } else {
        ShowCanvas(false);
    }
    ReportClosed();
    m_isOpen = false;
    Closed.Raise();
}

void UIMenu::ReportClosed() {
    _uiManager->OnMenuClosed(this);
    // A stacked menu leaves the focus area alone, as the menus beneath it may still be open.
    if (m_showFocusArea && !ShouldNotCloseOtherMenusWhenOpened) _uiManager->HideFocusArea();
}

bool UIMenu::IsClosing() const { return !m_isOpen && _canvas && _canvas->IsEnabled(); }

void UIMenu::ToggleMenu() { m_isOpen ? CloseMenu() : OpenMenu(m_transparentFocusArea); }

void UIMenu::M_uiManager_FocusAreaClicked() {
    if (m_isOpen) CloseMenu();
}

void UIMenu::SetHeight(float height, float animationDuration) {
    Ref<GameObject> target = _menuResizingTransform;
    // Ends a resize in progress; the new one starts from the height reached so far. Interrupted at
    // 150 on the way from 100 to 200, it goes on from 150.
    _resizing.Kill();
    _resizing = Tweens::Value(this, target->Size().y, height, animationDuration, [target](float value) {
                    target->SetHeight(value);
                }).SetEase(Ease::Linear);
}

void UIMenu::SetHeightByIndex(int index, float animationDuration) {
    if (index < 0 || index >= std::ssize(_sizeSettings))
        throw Error(Format("No SizeSetting is set for index: {0}", index));
    SetHeight(_sizeSettings[index].Height, animationDuration);
    // Stored only after the range check, so a rejected index leaves the current one as it was.
    _currentHeightIndex = index;
}

void UIMenu::ToggleSize() {
    // Steps to the next size and wraps around: with three sizes, index 2 gives 3 % 3 = 0.
    if (!_sizeSettings.empty()) SetHeightByIndex((_currentHeightIndex + 1) % static_cast<int>(_sizeSettings.size()));
}

void UIMenu::ScrollTo(ScrollView* scrollRect, GameObject* scrollViewContentWrapper, GameObject* target) {
    GameObject& view = Ref(scrollRect)->GetObject();
    GameObject& wrapper = *Ref(scrollViewContentWrapper);
    // The positions read below are only right once the layout is up to date.
    ForceLayout(view);
    auto topOf = [&](const GameObject& object) { return view.InverseTransformPoint(object.WorldRect().Max()).y; };
    scrollRect->StopMovement();
    // The offset is the distance between the two top edges in the view's space: a wrapper top at
    // 100 and a target top at -200 give 300.
    wrapper.SetAnchoredPosition({wrapper.AnchoredPosition().x, topOf(wrapper) - topOf(*Ref(target))});
    // Keeps the end of the list at the end of the view.
    scrollRect->SetNormalizedPosition(scrollRect->NormalizedPosition());
}

void UIMenu::BindToTransform(GameObject* parent) { GetObject().SetPosition(Ref(parent)->Position()); }

} // namespace zt
