/*
 * Enters the tween components and dialogue types in the type registry, together with the
 * operations that can be called on them by name.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/AnimationSequencer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Dialogue.h"
#include "engine/tween/IdleMotion.h"
#include "engine/tween/ShowHideAnimation.h"
#include "engine/tween/TimelinePlayer.h"

namespace zt {

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<AnimationSequencer, ShowHideAnimation, Animator, AnimatorController, TimelinePlayer, IdleMotion>();
    types.Add<Conversation, DialogueTrigger, SpeechBubble>();

    // Play is registered twice, here and for TimelinePlayer; the class in the member pointer tells
    // the two apart.
    types.Operation("Play", &AnimationSequencer::Play);
    types.Operation("Rewind", &AnimationSequencer::Rewind);
    types.Operation("Show", &ShowHideAnimation::Show);
    types.Operation("Hide", &ShowHideAnimation::Hide);
    types.Operation("Play", &TimelinePlayer::Play);
    types.Operation("Stop", &TimelinePlayer::Stop);
    // These operations take a string, so the type and its argument are spelled out.
    types.Operation<Animator, std::string>("PlayState", std::mem_fn(&Animator::Play));
    types.Operation<Animator, std::string>("SetTrigger", std::mem_fn(&Animator::SetTrigger));
}

} // namespace zt
