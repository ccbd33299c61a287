/*
 * Simulates a hand crank and turns its speed into power and animation. Each frame Spin picks who
 * drives the crank, moves the speed towards a target and uses up the player's input; the
 * animations then read the new speed, and GetPower reads the rpm that Spin left behind. The
 * assigned muscle raises the target speed through its spin boost and drives the crank on its
 * endurance when the player does not. Rank is the live value and is copied into the saved
 * properties only when they are asked for.
 */
#include "game/plant/CrankTurbine.h"

#include "base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/core/GameFeatures.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/hud/BarkService.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/IWorker.h"
#include "game/plant/IWorkersManager.h"
#include "game/plant/MuscleArea.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/progression/GuideManager.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

namespace {

// One rpm is 2 pi / 60 radians a second, so the default 60 rpm is about 6.28.
constexpr float RPM_TO_RADIANS = 0.10471976f;
constexpr float RADIANS_TO_RPM = 9.549297f;
constexpr float RADIANS_TO_DEGREES = 57.29578f;
// In radians a second, about 191 rpm. It both switches the magnet to its fast pictures and scales
// the shaking.
constexpr float HIGH_MAGNET_SPEED = 20;
constexpr float DRIVE_SECONDS_PER_TAP = 1;

} // namespace

void CrankTurbine::Describe(Fields& fields) {
    PowerSourceElement::Describe(fields);
    FIELDS(m_maxCrankRPM, _timeToMax, _timeToZero, m_gameFeatures, m_muscleArea, _spinTransform, m_crankSpriteRenderer,
           m_CTAAnimator, _buyButtonGuideAnimator, m_magnetSpriteRender, m_magnetIdleSprite, m_magnetHighSpeedSprites,
           m_magnetLowSpeedSprites);
}

void CrankTurbine::Initialize(Location* location, PowerPlant* powerPlant, int index) {
    PowerSourceElement::Initialize(location, powerPlant, index);
    ShowMuscleArea(m_gameFeatures->IsCrankMuscleUnlocked.Value());
    m_gameFeatures->IsCrankMuscleUnlocked.ChangedWithoutVariables.Subscribe(this, &CrankTurbine::UnlockMuscleArea);
    m_muscleArea->AreaClicked.Subscribe(this, &CrankTurbine::OpenMuscleMenu);
    m_highMagnetDegreesPerSprite = 360.f / static_cast<float>(m_magnetHighSpeedSprites.size());
    m_lowMagnetDegreesPerSprite = 360.f / static_cast<float>(m_magnetLowSpeedSprites.size());

    // The area is initialized before a worker already hired for this turbine is put into it.
    m_muscleArea->Initialize(location, powerPlant);
    if (Ref<IWorker> worker = powerPlant->WorkerManager->GetWorkerByTurbineIndex(location->LocationAsset, index))
        SetMuscle(worker);

    // A prestige may dismiss the muscles and leave the turbines alone.
    powerPlant->WorkerManager->WorkerHired.Subscribe(this, [this](int, IWorker* hired) {
        if (!hired && !m_assignedMuscle) SetMuscle(nullptr);
    });

    // Only the first turbine registers as a guide target. The others keep a null _guideManager,
    // which is how OnDestroy knows to skip them.
    if (index != 0) return;
    _guideManager = GuideManager::Instance();
    _guideManager->Register(GuideElements::CrankWheel, m_CTAAnimator);
    _guideManager->Register(GuideElements::MuscleArea, m_muscleArea->MuscleAnimator());
    _guideManager->Register(GuideElements::BuyButton, _buyButtonGuideAnimator);
}

void CrankTurbine::OnDestroy() {
    PowerSourceElement::OnDestroy();
    if (!_guideManager) return;
    _guideManager->Unregister(GuideElements::CrankWheel, m_CTAAnimator);
    // The animator is reached through the muscle area, which may already be gone at this point.
    if (m_muscleArea) _guideManager->Unregister(GuideElements::MuscleArea, m_muscleArea->MuscleAnimator());
    _guideManager->Unregister(GuideElements::BuyButton, _buyButtonGuideAnimator);
}

void CrankTurbine::Load(std::shared_ptr<PowerSourceSavedProperties> loadedProperties) {
    // The limits are written into the loaded object itself, which then becomes this turbine's
    // saved properties, so a rank beyond MaxRank is also saved back clamped.
    loadedProperties->Rank = Clamp(loadedProperties->Rank, 0, MaxRank());
    loadedProperties->FortifiedTier = Clamp(loadedProperties->FortifiedTier, 0, TierCount());
    _savedProperties = std::move(loadedProperties);
    Rank.Set(_savedProperties->Rank);
}

std::shared_ptr<PowerSourceSavedProperties> CrankTurbine::GetSavedProperties() {
    _savedProperties->Rank = Rank.Value();
    // The caller gets the turbine's own object, not a copy, so later changes show through it.
    return _savedProperties;
}

void CrankTurbine::PrestigeReset(const PrestigeResetSettings* resetSettings) {
    bool losesFortifications = resetSettings->ShouldReset(ResettableType::Fortifiable);
    // Without a fortification reset the rank falls only to the lowest rank of the fortified tier;
    // with one it falls to 0.
    Rank.Set(losesFortifications ? 0 : GetTierMinimumRank(_savedProperties->FortifiedTier));
    if (resetSettings->ShouldReset(ResettableType::Muscles)) SetMuscle(nullptr);
}

// Null takes the muscle away. The area, the field and the animator flag are changed together here
// so that they agree; only the first turbine's muscle greets the player.
void CrankTurbine::SetMuscle(IWorker* muscleToAssign) {
    m_muscleArea->SetMuscle(muscleToAssign);
    m_assignedMuscle = muscleToAssign;
    m_CTAAnimator->SetBool("IsMuscledAssigned", muscleToAssign != nullptr);
    if (!muscleToAssign || Index != 0) return;
    Ref<BarkService> barks = BarkService::Instance();
    barks->SetBarkerTransform(&m_muscleArea->GetObject(), CharacterTypes::Dorozi);
    barks->BarkString("Howdy!", CharacterTypes::Dorozi);
}

void CrankTurbine::ShowMuscleArea(bool shown) {
    m_muscleArea->SetActive(shown);
    m_CTAAnimator->SetBool("IsMuscleUnlocked", shown);
}

void CrankTurbine::OpenMuscleMenu() {
    UIManager::Instance()->GetMenuByType(MenuType::MuscleManagementMenu)->OpenMenu(Ref<CrankTurbine>(this));
}

float CrankTurbine::BaseSpeed() const { return m_maxCrankRPM * RPM_TO_RADIANS; }

float CrankTurbine::ApplyBonuses(float watts) const {
    float efficiency =
        ScientistManager::Instance()->GetScientistsReward(ScientistBonus::IncreasedTurbinesEfficiency, _location);
    // A scientist reward below 1, such as 0, counts as 1, so it can't lower the output.
    return watts * TierBonus(Tier) * std::max(1.f, efficiency);
}

float CrankTurbine::GetPower(int rank) const {
    if (std::abs(m_crankRpm) <= MINIMUM_CRANK_SPIN_RPM) return 0;
    // Half speed gives half power: 30 of 60 rpm with a base income of 2 at rank 4 is 0.5 * 2 * 5 *
    // 100 = 500 watts before bonuses. A spin boost needs no factor of its own, because it already
    // drives the rpm above the maximum.
    return ApplyBonuses(m_crankRpm / m_maxCrankRPM * ElementProperties.BaseIncome * static_cast<float>(rank + 1) * 100);
}

float CrankTurbine::GetMaximumOutput(int rank, bool includeSpinBoost) const {
    float watts = ElementProperties.BaseIncome * static_cast<float>(rank + 1) * 100;
    // No speed enters this formula, so the boost has to be multiplied in, unlike in GetPower.
    if (includeSpinBoost && m_assignedMuscle) watts *= m_assignedMuscle->SpinBoost();
    return ApplyBonuses(watts);
}

// Endurance isn't looked at here; having a muscle is enough to count as turning.
float CrankTurbine::GetIdlePower() const { return m_assignedMuscle ? GetMaximumOutput() : 0; }

void CrankTurbine::SetPostIdleProgressionState(bool isRunning) {
    // Starts at the unboosted full speed instead of winding up from rest; any boost is approached
    // by the following Spin calls.
    if (isRunning) m_crankSpeed = m_turbineSpeed = BaseSpeed();
}

void CrankTurbine::Update() {
    if (!_location) return;
    // Spin comes first so that both animations show this frame's speed.
    Spin(Time::Delta());
    PowerSourceElement::Update();
    AnimateCrank(Time::Delta());
    AnimateMagnet(Time::Delta());
}

void CrankTurbine::Spin(float deltaTime) {
    // The boost belongs to the turbine's target, so it also helps while the player is cranking. A
    // boost of 1.5 on 60 rpm aims at 90 rpm.
    float target = BaseSpeed() * (m_assignedMuscle ? m_assignedMuscle->SpinBoost() : 1);
    auto approach = [&](float speed, float smoothTime) {
        // No velocity is carried between frames; the smoothing times are tuned for that.
        float velocity = 0;
        m_crankSpeed = SmoothDamp(m_crankSpeed, speed, velocity, smoothTime, deltaTime);
    };

    if (m_tapType != TapType::None) {
        // Each input refills the tail, so the crank is driven for one more second after the last
        // tap or hold.
        m_remainingCrankHoldTime = DRIVE_SECONDS_PER_TAP;
        approach(target, _timeToMax);
    } else if (m_remainingCrankHoldTime > 0) {
        m_remainingCrankHoldTime -= deltaTime;
        approach(target, _timeToMax);
    } else if (m_assignedMuscle && m_assignedMuscle->CurrentEndurance() > 0) {
        approach(target, _timeToMax);
        // Endurance is spent at one unit a second, and only in this branch: while the player
        // cranks, or the tail of a tap lasts, the muscle rests.
        m_assignedMuscle->ChangeCurrentEndurance(-deltaTime);
    } else {
        approach(0, _timeToZero);
        // The smoothing alone stalls just above zero in floats, and the crank would never show its rest.
        if (m_crankSpeed * RADIANS_TO_RPM <= MINIMUM_CRANK_SPIN_RPM) m_crankSpeed = 0;
    }

    // This comes before the speed is copied, so the magnet and the power suffer along with the
    // crank. The next frame's smoothing starts from the lowered speed.
    if (ScientistManager::Instance()->IsVarnockMorvikFightActive(_location->ID()))
        m_crankSpeed *= Chance().Range(0.2f, 0.7f);
    m_turbineSpeed = m_crankSpeed;
    // Input counts for one frame; a hold has to be reported again to keep refilling the tail.
    m_tapType = TapType::None;
    m_crankRpm = m_crankSpeed * RADIANS_TO_RPM;
}

void CrankTurbine::AnimateCrank(float deltaTime) {
    _spinTransform->SetRotation(
        Repeat(_spinTransform->Rotation() - m_crankSpeed * RADIANS_TO_DEGREES * deltaTime, 360));

    // The exact comparison works because Spin sets a slow crank to exactly 0.
    bool isAtRest = m_crankSpeed == 0;
    if (!isAtRest) {
        // The empty date marks a moving crank, so the first frame at rest can be told apart and
        // stamped once.
        m_timeOfLastMovement = {};
    } else if (m_timeOfLastMovement == DateTime()) {
        m_timeOfLastMovement = Time::Now();
    }
    m_CTAAnimator->SetFloat("SpinSpeed", m_crankSpeed);
    m_CTAAnimator->SetInteger("IdleTime", isAtRest ? (Time::Now() - m_timeOfLastMovement).Seconds() : 0);

    // Zero up to the base speed, then the share above it: 90 rpm on a 60 rpm crank gives 0.5 for
    // both glow and blur.
    float overspeed = std::max(0.f, m_crankSpeed / BaseSpeed() - 1);
    m_crankSpriteRenderer->material.SetFloat("_Glow", overspeed);
    m_crankSpriteRenderer->material.SetFloat("_MotionBlurDist", overspeed);
}

void CrankTurbine::AnimateMagnet(float deltaTime) {
    m_currentMagnetDegree = Repeat(m_currentMagnetDegree + m_turbineSpeed * RADIANS_TO_DEGREES * deltaTime, 360);
    bool isFast = m_turbineSpeed >= HIGH_MAGNET_SPEED;
    const std::vector<Sprite>& frames = isFast ? m_magnetHighSpeedSprites : m_magnetLowSpeedSprites;
    // With 8 pictures each covers 45 degrees, so 100 degrees shows index 2. The clamp below keeps
    // a quotient rounded up to the count within the list.
    int frame =
        FloorToInt(m_currentMagnetDegree / (isFast ? m_highMagnetDegreesPerSprite : m_lowMagnetDegreesPerSprite));
    m_magnetSpriteRender->sprite =
        m_turbineSpeed <= 0 ? m_magnetIdleSprite : At(frames, Clamp(frame, 0, static_cast<int>(frames.size()) - 1));

    // The shake grows in step with the speed and has no upper limit here: 10 radians a second
    // gives 0.5, and 30 gives 1.5.
    for (const char* parameter : {"_ShakeUvSpeed", "_ShakeUvX", "_ShakeUvY"})
        m_magnetSpriteRender->material.SetFloat(parameter, m_turbineSpeed / HIGH_MAGNET_SPEED);
}

} // namespace zt
