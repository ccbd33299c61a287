/*
 * Puts a yes-or-no question to the player, filling in the labels that the template has, and closes
 * with the answer of the button clicked.
 */
#include "platform/ui/QuestionSheet.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zt {

void QuestionSheet::Describe(Fields& fields) { FIELDS(_confirmButton, _cancelButton, _itemLabel, _priceLabel); }

void QuestionSheet::Open(const Sheet& sheet, Reply<bool> confirmed) {
    _reply = std::move(confirmed);
    // A sheet without an item or a price, such as sign-in, leaves these unset.
    if (_itemLabel) _itemLabel->SetText(sheet.Item);
    if (_priceLabel) _priceLabel->SetText(sheet.Price);
    _confirmButton->Clicked.Subscribe(this, [this] { Close(true); });
    _cancelButton->Clicked.Subscribe(this, [this] { Close(false); });
}

} // namespace zt
