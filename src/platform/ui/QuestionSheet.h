/*
 * Holds a yes-or-no sheet with optional labels, so one class can serve several kinds of question.
 */
#pragma once

#include "platform/ui/AnsweringScreen.h"

namespace zt {

class Button;
class Label;

class QuestionSheet : public AnsweringScreen<bool> {
public:
    void Describe(Fields& fields) override;
    void Open(const Sheet& sheet, Reply<bool> confirmed);

private:
    // Open relies on both buttons being set.
    Ref<Button> _confirmButton;
    Ref<Button> _cancelButton;
    // Only a purchase has these.
    Ref<Label> _itemLabel;
    Ref<Label> _priceLabel;
};

} // namespace zt
