/*
 * Poses a muscle's arm and torso anew in each LateUpdate, from where the crank's handle is. _grip
 * blends the hand's target between the rest point and the handle, and ReachFor bends the two-part
 * arm to meet it. An empty seat leaves the pose alone.
 */
#include "game/plant/visuals/MuscleRig.h"

#include "engine/render/SpriteRenderer.h"
#include "game/plant/IWorker.h"
#include "game/plant/MuscleArea.h"
#include "game/plant/config/MusclePrototype.h"

namespace zt {

namespace {

constexpr float DEGREES = 57.29578f;
constexpr float SECONDS_TO_GRIP = 0.2f;

// Of a triangle, in degrees, between the sides a and b.
float AngleBetween(float a, float b, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 90 degrees. The clamp covers lengths
    // that form no triangle, so a target out of reach yields a straight arm instead of NaN.
    return std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)) * DEGREES;
}

} // namespace

void MuscleRig::Describe(Fields& fields) {
    FIELDS(_seat, _handle, _axle, _rest, _torso, _upperArm, _forearm, _forearmLength, _lean, _bareSkin);
}

void MuscleRig::LateUpdate() {
    Ref<IWorker> muscle = _seat->ActiveMuscle();
    if (!muscle) return;
    for (const Ref<SpriteRenderer>& part : _bareSkin) part->color = muscle->Prototype()->SkinTone;

    // A full change takes 0.2 seconds, so the hand glides when thirst begins or ends.
    _grip = MoveTowards(_grip, muscle->IsThirsty() ? 0 : 1, Time::Delta() / SECONDS_TO_GRIP);
    // With a lean of 60, a handle 0.1 to the left of the axle turns the torso by 6 degrees at full
    // grip.
    _torso->SetRotation((_axle->Position().x - _handle->Position().x) * _lean * _grip);
    ReachFor(Lerp(_rest->Position(), _handle->Position(), _grip));
}

void MuscleRig::ReachFor(Vec2 target) {
    Vec2 reach = _upperArm->Parent()->InverseTransformPoint(target) - _upperArm->LocalPosition();
    // The minimum keeps a target right at the shoulder from causing a division by zero.
    float distance = std::max(std::hypot(reach.x, reach.y), 0.001f);
    // The forearm starts at the elbow, so its local x is the upper arm's length.
    float upperLength = _forearm->LocalPosition().x;
    // The elbow hangs below the line from the shoulder to the hand.
    _upperArm->SetRotation(std::atan2(reach.y, reach.x) * DEGREES -
                           AngleBetween(upperLength, distance, _forearmLength));
    // Zero means straight: an inner elbow angle of 180 gives no bend, and 90 gives a quarter turn.
    _forearm->SetRotation(180 - AngleBetween(upperLength, _forearmLength, distance));
}

} // namespace zt
