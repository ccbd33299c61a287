#pragma once

#include "engine/Prelude.h"

namespace zt {

// One cloud slot of the main save file, with a button to fill it and one to load it.
class UICloudSlot : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> OnSaveClick();
    void OnLoadClick();

    int _index = 0;
    Ref<Label> _indexLabel;
    Ref<Button> _saveButton;
    Ref<Button> _loadButton;
};

} // namespace zt
