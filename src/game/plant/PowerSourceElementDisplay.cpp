/*
 * Shows a turbine's state and its purchases. Update polls power and output and rewrites the labels
 * only when a value has changed, while the price and the button are redrawn when UpdateBuyCost
 * calls for it. Buying a level, reaching a tier and gaining a discount each add short floating
 * texts on top.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/tween/AnimationSequencer.h"
#include "game/core/CalcUtils.h"
#include "game/core/config/UISettings.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/GameManager.h"
#include "game/hud/AudioManager.h"
#include "game/hud/TMPTags.h"
#include "game/hud/animation/FadingParticle.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

namespace {

std::string Watts(float watts) { return CalcUtils::FormatNumber(watts, 0) + "W"; }

void FloatText(const Prefab& prefab, GameObject* place, const std::string& text, float duration, float speed) {
    prefab.Instantiate<FadingParticle>(place)->StartAnimation(text, duration, speed);
}

} // namespace

void PowerSourceElement::Describe(Fields& fields) {
    FIELDS(m_rankUpgrades, PowerLabel, BuyCostLabel, m_maximumOutputLabel, m_maximumOutputLabelHighlight,
           m_maxOutputIncreaseTextAnimation, BuyButton, m_revenueParticles, m_upgradePowerFadingParticlePrefab,
           m_upgradeParticleWrapper, _levelsToBuyParticleWrapper, m_upgradeTierParticlePrefab,
           m_upgradeTierParticleWrapper, _tierCelebration, _buyModeLevelsLabel, _buyModeShow, _buyModeHide);
}

void PowerSourceElement::Update() {
    float power = GetPower();
    // The exchange stores the new value and hands back the old one, so the label is rebuilt only
    // on a change.
    if (power != std::exchange(_shownPower, power)) {
        PowerLabel->SetText(power > 0 ? Watts(power) : "0w");
        if (power > 0) {
            m_revenueParticles->rate = power * 0.01f;
            // At 500 W the rate is 5 and the speed 0.5; from 800 W up the speed stays at 0.8 while
            // the rate keeps growing.
            m_revenueParticles->velocity.y = std::min(power * 0.001f, 0.8f);
        }
    }
    float maximum = GetMaximumOutput();
    // Compared apart from the power, because the maximum can change while the turbine stands
    // still.
    if (maximum != std::exchange(_shownMaximumOutput, maximum)) {
        m_maximumOutputLabel->SetText(Watts(maximum));
        m_maximumOutputLabelHighlight->SetText(Watts(maximum));
    }
}

// The mode is stored before repricing, which reads it. The level count is hidden at the last level
// too, as there is nothing left to buy.
void PowerSourceElement::ApplyBuyMode(BuyMode buyMode) {
    _buyMode = buyMode;
    UpdateBuyCost();
    (buyMode == BuyMode::Single || IsMaxLevel() ? _buyModeHide : _buyModeShow)->Play();
}

void PowerSourceElement::ShowBuyCost() {
    _buyModeLevelsLabel->SetText(std::to_string(_levelsToBuy));
    // At the last level the price is not a number, so the text is chosen by level and not by
    // price.
    BuyCostLabel->SetText(IsMaxLevel() ? "MAX" : TMPTags::MONEY + BuyCost().ToString());
    BuyCostLabel->SetAlign(IsMaxLevel() ? TextAlign::Center : TextAlign::Right);
}

// Called on game ticks and money changes as well as after repricing, so it only compares the
// stored price and computes no new one.
void PowerSourceElement::UpdateButtonState() { BuyButton->SetInteractable(IsUpgradePossible()); }

void PowerSourceElement::OnDiscountChanged() {
    BoostSummary discount = GetDiscount();
    // When no boost is left there is nothing to announce, but the price below must still go back
    // up.
    if (!discount.BoostEntries.empty()) {
        std::string text = GameManager::Instance()->UISettings->GetBoostDisplayData(discount).Text;
        FloatText(m_upgradeTierParticlePrefab, _levelsToBuyParticleWrapper, text, 3, 1);
    }
    UpdateBuyCost();
}

void PowerSourceElement::CelebratePurchase(int levels, int previousTier) {
    // Tier has already moved by now, which is why the caller passes in the one from before the
    // purchase.
    if (Tier > previousTier) {
        // Bonuses are totals, so the step is their ratio: going from 2 to 6 shows x3. Tier 0
        // counts as 1, so the first tier shows its whole bonus.
        std::string factor = CalcUtils::FormatNumber(TierBonus(Tier) / TierBonus(Tier - 1), 1);
        FloatText(m_upgradeTierParticlePrefab, m_upgradeTierParticleWrapper, TMPTags::UPGRADE + "x" + factor, 5, 0.2f);
        _tierCelebration->Play();
        AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::CrankUpgrade);
    }
    float gain = GetMaximumOutput() - GetMaximumOutput(Rank.Value() - 1);
    FloatText(m_upgradePowerFadingParticlePrefab, m_upgradeParticleWrapper, "+" + Watts(gain), 1, 1);
    // Single mode adds one level at a time, so the count is shown only in the other modes.
    if (_buyMode != BuyMode::Single)
        FloatText(m_upgradeTierParticlePrefab, _levelsToBuyParticleWrapper, Format("Lvl +{0}", levels), 3, 1);
    m_maxOutputIncreaseTextAnimation->Play();
}

} // namespace zt
