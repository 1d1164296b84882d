// Sounds that animations trigger by their event names.
#include "game/flow/SE_Holder.h"

#include "game/flow/SoundPool.h"

namespace game {

namespace {

void PlayIfPlayerExists(int soundId, float pitch) {
    // An animation can fire its event while no sound player exists; the sound is then skipped.
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(soundId, 0.0f, pitch, false);
    }
}

}  // namespace

void SE_Holder::DashSE() {
    PlayIfPlayerExists(25, 1.2f);
}

void SE_Holder::TutorialPin() {
    PlayIfPlayerExists(0, 1.0f);
}

void SE_Holder::TutorialPin_2() {
    PlayIfPlayerExists(1, 1.25f);
}

engine::MessageResult SE_Holder::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // Built once, on the first message. The strings are the event names the animations send, so
    // renaming a method must leave its string as it is.
    static const engine::MessageTable<SE_Holder> table{{"DashSE", &SE_Holder::DashSE},
                                                       {"TutorialPin", &SE_Holder::TutorialPin},
                                                       {"TutorialPin_2", &SE_Holder::TutorialPin_2}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
