#pragma once

#include <any>

#include "game/core/Singleton.h"

namespace zt {

class Button;
class Label;
class UIMenu;

ZT_ENUM(MessagePromptType, OK = 0, YesNo, NoButtons);
// OK answers Yes. Close is the answer of a prompt that was dismissed or replaced.
ZT_ENUM(MessagePromptResponse, Yes = 0, No, Close);
// A ButtonsOnly prompt never answers Close: other prompts wait for it, and it waits for one without buttons.
enum class PromptDismissal { Anyhow, ButtonsOnly };

// The modal prompt, above every menu. One without buttons stays until Close, or until another such replaces it.
class MessagePromptPopup : public Singleton<MessagePromptPopup> {
public:
    // May be empty, and is called at most once.
    using Callback = std::function<void(MessagePromptResponse)>;

    void Describe(Fields& fields) override;

    void Open(std::string header, std::string content, MessagePromptType promptType, Callback onResponse = {},
              PromptDismissal dismissal = PromptDismissal::Anyhow);
    void Open(Prefab contentPrefab, MessagePromptType promptType, Callback onResponse = {},
              PromptDismissal dismissal = PromptDismissal::Anyhow);
    void HandleException(const Error& ex, Prefab contentPrefab, MessagePromptType promptType, Callback onResponse = {});
    // Closes without answering.
    void Close();
    bool IsOpen() const { return _shown.has_value(); }

private:
    struct Request {
        bool IsProtected() const {
            return type == MessagePromptType::NoButtons || dismissal == PromptDismissal::ButtonsOnly;
        }

        MessagePromptType type;
        Callback onResponse;
        PromptDismissal dismissal;
        std::string header{};
        std::string content{};
        Prefab contentPrefab{};
        std::any injected{};
    };

    void Awake() override;
    void Submit(Request request);
    void Show(Request request);
    void SetButtons(MessagePromptType promptType);
    void Answer(MessagePromptResponse response);
    void Hide();
    void ShowWaiting();

    Ref<Label> _header;
    Ref<Label> _description;
    Ref<UIMenu> _menu;
    Ref<Button> _okButton;
    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    Ref<GameObject> _textInjectionTransform;
    Ref<GameObject> _prefabInjectionTransform;
    Ref<GameObject> _contentPrefabGO;
    std::optional<Request> _shown;
    std::vector<Request> _waiting;
};

} // namespace zt
