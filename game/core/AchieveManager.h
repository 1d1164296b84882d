// Achievements: granted once into the progress record, with the title's notification marks and one
// pop-up per new achievement; pop-ups show one at a time, oldest first, from a queue kept in memory.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class AchieveManager : public engine::Behaviour, public engine::Singleton<AchieveManager> {
public:
    std::vector<int> AchieveStockList;
    engine::Ref<engine::GameObject> AchievePop_Root;
    engine::Ref<engine::Image> AchievePop_Image;
    engine::Ref<engine::Text> AchievePop_Text;
    engine::Ref<engine::Text> AchievePop_ID_Text;
    // True while the heroine has taken no damage since the map window last opened or the last continue.
    bool isNoDamageFrag = true;

    // Grants one achievement; one already held, or an id the record does not have, changes nothing.
    static void Achieve_Get(int SetAchieveID);
    void PopListAdd(int SetAchieveID);
    // Shows the next queued pop-up once the previous one has hidden itself.
    void PopActivate_Update();
    // Clears every achievement and saves; the marks and the queue stay as they are.
    static void AchieveReset();

protected:
    void Awake() override;
    void Update() override;

private:
    void FillPop(int SetAchieveID);
    static void SendAchieveEvent(int SetAchieveID);
};

// The pop-up's own end: it hides itself once it has been shown for its display time, in unscaled
// time so that it also ends while the game is paused.
class AchievePop : public engine::Behaviour {
public:
    float displaySeconds = 3.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine HideAfterDisplay();
};

}  // namespace game
