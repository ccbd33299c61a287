/*
 * Enters the components, assets and saved records of the interface in the type registry, along
 * with the methods that can be called by name. RegisterHudTypes is the one entry point; it runs
 * the audio, animation and settings groups, then adds the remaining types itself. Add takes plain
 * types, AddSaved pairs a type with a written name, and Operation pairs a name with a method or a
 * lambda.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/config/SupportSettings.h"
#include "game/hud/AudioManager.h"
#include "game/hud/AudioSavedProperties.h"
#include "game/hud/BarkService.h"
#include "game/hud/CharacterTypes.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/StoreRatingService.h"
#include "game/hud/animation/AnimationInterval.h"
#include "game/hud/animation/Appearable.h"
#include "game/hud/animation/DisableAnimator.h"
#include "game/hud/animation/FadingParticle.h"
#include "game/hud/animation/ImageWithMaterialInstance.h"
#include "game/hud/animation/PlayableDirectorHelper.h"
#include "game/hud/animation/SequencerSteps.h"
#include "game/hud/animation/SlideRectTransform.h"
#include "game/hud/animation/TimedSelfDestruct.h"
#include "game/hud/animation/UIFrameAnimator.h"
#include "game/hud/config/FrameAnimation.h"
#include "game/hud/config/MusicTrackAsset.h"
#include "game/hud/config/SpriteSheetReference.h"
#include "game/hud/settings/GameRatingMenu.h"
#include "game/hud/settings/NetworkStatusIndicator.h"
#include "game/hud/settings/OpenPrivacyMenu.h"
#include "game/hud/settings/SettingsPopup.h"
#include "game/hud/settings/ZTRatingSlider.h"
#include "game/hud/ui/AudioVolumeController.h"
#include "game/hud/ui/CharacterDialogueBox.h"
#include "game/hud/ui/ContextualHUDField.h"
#include "game/hud/ui/FieldWithIconAndSlider.h"
#include "game/hud/ui/FieldWithText.h"
#include "game/hud/ui/GameHUDController.h"
#include "game/hud/ui/GivesWayToCards.h"
#include "game/hud/ui/HoldableButton.h"
#include "game/hud/ui/LoadField.h"
#include "game/hud/ui/MusicPlayerMenu.h"
#include "game/hud/ui/MusicTrackListItem.h"
#include "game/hud/ui/PowerMeter.h"
#include "game/hud/ui/RevenuePerSecondField.h"
#include "game/hud/ui/ScrollUpDownArrow.h"
#include "game/hud/ui/ShownWithAny.h"
#include "game/hud/ui/SideNotification.h"
#include "game/hud/ui/SoundFXTrigger.h"
#include "game/hud/ui/SubscriberIndicator.h"
#include "game/hud/ui/UIClock.h"
#include "game/hud/ui/VisibilityByGameFeature.h"
#include "game/hud/ui/WorldClearance.h"
#include "game/hud/ui/ZTResourceCollector.h"
#include "game/hud/ui/ZTResourceSpawnRateTracker.h"
#include "game/hud/ui/ZTResourceWidget.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/hud/ui/ZTTooltipTrigger.h"

namespace zt {

namespace {

// The audio group joins the manager with the menu, list items, volume control and effect trigger
// that work with it.
void RegisterAudio(TypeRegistry& types) {
    types.Add<AudioAsset, MusicTrackAsset, AudioManager, MusicPlayerMenu, MusicTrackListItem, AudioVolumeController,
              SoundFXTrigger>();
    // The registered name is written out and differs from the C++ one. Renaming or moving the
    // struct therefore calls for no change to the string, which should stay as it is for data that
    // refers to it.
    types.AddSaved<TrackPreferencesSavedProperties>("Assets.Scripts.Services.Audio.TrackPreferencesSavedProperties");
    types.AddSaved<AudioVolumePreferencesSavedProperties>(
        "Assets.Scripts.Services.Audio.AudioVolumePreferencesSavedProperties");
    types.AddSaved<PurchasedMusicSavedProperties>("Assets.Scripts.Services.Audio.PurchasedMusicSavedProperties");
    // The string is what callers look up, so it has to change together with everything that uses
    // it. The compiler checks the method but not the name.
    types.Operation("OnRequestOpenMusicPlayerMenu", &AudioManager::OnRequestOpenMusicPlayerMenu);
    types.Operation("Mute", &AudioManager::Mute);
    types.Operation("UnMute", &AudioManager::UnMute);
    // Here the member pointer also tells the registry which class the operation belongs to, so
    // none has to be named.
    types.Operation("OnPlay", &MusicTrackListItem::OnPlay);
    types.Operation("OnBuy", &MusicTrackListItem::OnBuy);
    types.Operation("OnPlaySample", &MusicTrackListItem::OnPlaySample);
    types.Operation("OnActivated", &MusicTrackListItem::OnActivated);
    types.Operation("OnDeactivated", &MusicTrackListItem::OnDeactivated);
    types.Operation("Play", &SoundFXTrigger::Play);
}

// Besides the components, this group holds the frame animation assets and the steps used in
// animation sequences.
void RegisterAnimation(TypeRegistry& types) {
    types.Add<FrameAnimation, SpriteSheetReference, UIFrameAnimator, AnimationInterval, Appearable, DisableAnimator,
              FadingParticle, ImageWithMaterialInstance, PlayableDirectorHelper, SlideRectTransform, TimedSelfDestruct,
              PlayCanvasParticleSystemAnimationStep, MaterialDoTween, LeanImageSpriteTransition>();
    // Only these two methods of the group can be called by name; the other types are registered
    // without operations.
    types.Operation("PlayWithDelay", &PlayableDirectorHelper::PlayWithDelay);
    types.Operation("PlayAnimation", &AnimationInterval::PlayAnimation);
}

void RegisterSettings(TypeRegistry& types) {
    types.Add<SettingsPopup, OpenPrivacyMenu, NetworkStatusIndicator, GameRatingMenu, ZTRatingSlider,
              StoreRatingService>();
    // FpsMode is entered as a saved type, with its name written out like those of the audio
    // records.
    types.AddSaved<FpsMode>("Assets.Scripts.Menus.Settings.FpsMode");
    types.Operation("FPSToggle", &SettingsPopup::FPSToggle);
    // OpenURL needs an argument, which a call by name doesn't supply here, so a lambda fills it
    // in. The class is given explicitly because there is no member pointer to take it from. The
    // settings are read at the call, not at registration.
    types.Operation<SettingsPopup>("OpenTerms",
                                   [](SettingsPopup& popup) { popup.OpenURL(SupportSettings::Get().TermsUrl); });
    types.Operation<SettingsPopup>("OpenPrivacyPolicy",
                                   [](SettingsPopup& popup) { popup.OpenURL(SupportSettings::Get().PrivacyUrl); });
    types.Operation<SettingsPopup>("OpenCommunity",
                                   [](SettingsPopup& popup) { popup.OpenURL(SupportSettings::Get().CommunityUrl); });
    types.Operation("OnClick", &OpenPrivacyMenu::OnClick);
}

} // namespace

// A new type of this part of the game belongs in one of the groups above or in the lists below.
void RegisterHudTypes(TypeRegistry& types) {
    RegisterAudio(types);
    RegisterAnimation(types);
    RegisterSettings(types);
    types.Add<GameHUDController, PowerMeter, RevenuePerSecondField, LoadField, UIClock, ContextualHUDField,
              VisibilityByGameFeature, SideNotification, ScrollUpDownArrow, WorldClearance, ShownWithAny,
              GivesWayToCards>();
    // The services for flying icons, dialogue and barks are registered together with the
    // components that they drive or that serve them.
    types.Add<ResourceCollectorManager, ZTResourceCollector, DialogueService, CharacterDialogueBox, BarkService>();
    types.Add<ZTTooltip, ZTTooltipTrigger, FieldWithIcon, FieldWithIconAndSlider, FieldWithText, HoldableButton,
              ZTResourceWidget, ZTResourceSpawnRateTracker, SubscriberIndicator>();
    // This makes the trial effect callable by name, although it isn't part of normal play.
    types.Operation("TestParticle", &ResourceCollectorManager::TestParticle);
    types.Operation("HideTooltip", &ZTTooltip::HideTooltip);
}

} // namespace zt
