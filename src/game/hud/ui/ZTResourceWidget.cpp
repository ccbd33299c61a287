/*
 * Shows one resource of the active location on a label, a bar and an image, as an amount or as a
 * production rate. Start launches a routine that settles which resource is meant and waits for the
 * services it needs. Update then polls the location every frame, but draws nothing until that
 * routine has finished and a location is active.
 */
#include "game/hud/ui/ZTResourceWidget.h"

#include "game/core/CalcUtils.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/FactoryManager.h"

namespace zt {

void ZTResourceWidget::Describe(Fields& fields) {
    FIELDS(_resourceType, _resource, _fieldType, _includeSpriteAsset, _label, _sliderFill, _resourceStateImage,
           _resourceStateSprites, _visualLowEnd, _visualHighEnd);
}

void ZTResourceWidget::Start() { StartRoutine(Initialize()); }

Task<> ZTResourceWidget::Initialize() {
    // Throws both when neither the type nor the asset is given and when both are. It must run
    // before the lines below, which fill in the missing one.
    if (ShouldUseResourceAsset() != (_resource != nullptr))
        throw Error("ZTResourceWidget is misconfigured with ZTResource null and ResourceType NA");
    if (_resource)
        _resourceType = _resource->ResourceType;
    else
        _resource = ZTResourcesManager::Instance()->GetZTResourceByType(_resourceType);

    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    if (_fieldType == ZTResourceFieldType::Rate) {
        // A location's widgets start while it is still loading.
        Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
        _factoryManager = location->GetSaveable<FactoryManager>();
        if (!_factoryManager) throw Error("Can't get FactoryManager");
    }
    // Without state sprites the image keeps the resource's icon, so it is set once here rather
    // than in Update.
    if (_resourceStateImage && _resourceStateSprites.empty()) _resourceStateImage->SetSprite(_resource->Icon);
    // Set last, so that Update can rely on the resource and, for a rate, on the factory manager.
    _initialized = true;
}

void ZTResourceWidget::Update() {
    const Location* location = _initialized ? LocationsManager::Instance()->ActiveLocation.Get() : nullptr;
    if (!location) return;
    if (_fieldType == ZTResourceFieldType::Amount) {
        ShowAmount(location->GetZTResource(_resourceType));
    } else if (_factoryManager) {
        ShowRate(_factoryManager->GetProductSpawnRate(_resourceType));
    }
}

void ZTResourceWidget::ShowAmount(BigDouble amount) {
    float ratio = (amount / (_visualLowEnd + _visualHighEnd)).ToFloat();
    if (_sliderFill) _sliderFill->SetFillAmount(ratio);
    if (_label) _label->SetText(TMPTags::GetResourceText(_resource, amount, _includeSpriteAsset));
    if (_resourceStateSprites.empty()) return;
    int last = static_cast<int>(_resourceStateSprites.size()) - 1;
    // With marks of 20 and 80, an amount of 50 gives a ratio of 0.5; of five sprites, 0.5 * 4
    // picks index 2, the middle one. An amount of 250 gives 10, which the clamp brings down to 4.
    // Sprites need an image to be set as well.
    _resourceStateImage->SetSprite(_resourceStateSprites[Clamp(RoundToInt(ratio * static_cast<float>(last)), 0, last)]);
}

void ZTResourceWidget::ShowRate(float rate) {
    if (_label) _label->SetText(CalcUtils::FormatNumber(rate, 1) + "/s");
    // A rate has no amount that would fill the bar, so the bar is emptied and the state image
    // cleared.
    if (_sliderFill) _sliderFill->SetFillAmount(0);
    if (!_resourceStateSprites.empty()) _resourceStateImage->SetSprite({});
}

} // namespace zt
