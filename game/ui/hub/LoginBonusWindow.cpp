/*
 * Shows the login bonuses of the coming days and pays the first of them. ParamSet does the whole
 * job in one pass: it rebuilds the bonus cycle, adds an icon for each day shown, remembers day 0
 * in GetBonusID and GetBonusCount, pays it and saves. Each call adds icons and pays again, so a
 * window is to be filled once. Opening and closing only switch input and play the animator's
 * states.
 */
#include "game/ui/hub/LoginBonusWindow.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/LoginBonusItemButton.h"
#include "game/ui/hub/LoginBonusKind.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

void PlayState(engine::Animator* animator, std::string_view state) {
    if (animator) {
        animator->Play(state, 0.0f);
    }
}

std::string Text(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

}  // namespace

void LoginBonusWindow::ParamSet(int SetDay) {
    // Rebuilt on every fill, so the amounts follow the player's progress.
    MainManager::SetDayBonusItemCount();
    const std::vector<MainManager::DayBonusItem>& cycle = MainManager::DayBonusItemList();
    if (DayCountText) {
        DayCountText->SetText(std::to_string(SetDay));
    }
    const int length = static_cast<int>(cycle.size());
    for (int day = 0; day < kDaysShown; ++day) {
        // The cycle wraps round: with 7 entries and SetDay 6, the icons show entries 6, 0 and 1.
        const MainManager::DayBonusItem& entry = cycle[static_cast<size_t>((SetDay + day) % length)];
        if (day == 0) {
            GetBonusID = entry.kind;
            GetBonusCount = entry.amount;
        }
        AddIcon(entry.kind, entry.amount);
    }
    // Pays what the loop stored for day 0, so it must follow the loop; saving before it would
    // store the state from before the payment.
    PayTodaysBonus();
    TokenStatus::Required().DataSave();
}

void LoginBonusWindow::AddIcon(int kind, int amount) {
    if (!DayBonusIcon) {
        return;
    }
    engine::GameObject* icon = engine::Instantiate(*DayBonusIcon, ItemIconRoot.get());
    auto* button = icon->GetComponent<LoginBonusItemButton>();
    if (!button) {
        engine::Log::Error("LoginBonusWindow: the day icon lacks its button");
        return;
    }
    const LoginBonusKind* known = FindLoginBonusKind(kind);
    if (known && button->ItemIconImage) {
        button->ItemIconImage->sprite = LoginBonusKindIcon(*known);
    }
    // Set for an unknown kind as well; a tap on such an icon then finds no currency and opens
    // nothing.
    button->ItemID = kind;
    if (button->ItemCountText) {
        button->ItemCountText->SetText(std::to_string(amount));
    }
}

void LoginBonusWindow::PayTodaysBonus() {
    const LoginBonusKind* kind = FindLoginBonusKind(GetBonusID);
    if (!kind) {
        return;
    }
    // The popup is only a notice: without a hub the bonus is still paid below.
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->MiniPopOpen(
            Text(kind->nameText) + " x" + std::to_string(GetBonusCount) + " " + Text(kReceivedText),
            LoginBonusKindIcon(*kind), false, true);
    }
    kind->add(GetBonusCount);
}

void LoginBonusWindow::GetButtonPush() {
    WindowClose();
}

void LoginBonusWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    // Cleared first, so a second push while the close state plays returns at the check above. The
    // fill button is released here, without waiting for the animation to end.
    isOpen = false;
    FillButton::PushEnabled = true;
    SetWindowInteractive(canvasgroup.get(), false);
    PlayState(Anim.get(), kCloseState);
}

void LoginBonusWindow::Start() {
    PlayState(Anim.get(), kOpenState);
}

// Runs before Start, so the window accepts input from its enabling and Start then plays the open
// state.
void LoginBonusWindow::OnEnable() {
    if (isOpen) {
        return;
    }
    isOpen = true;
    SetWindowInteractive(canvasgroup.get(), true);
}

engine::MessageResult LoginBonusWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<LoginBonusWindow> table{
        {"GetButtonPush", &LoginBonusWindow::GetButtonPush}, {"WindowClose", &LoginBonusWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
