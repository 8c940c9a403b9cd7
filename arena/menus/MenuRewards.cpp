#include "arena/menus/MenuRewards.h"

#include "arena/core/ArenaRewards.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/CashPanel.h"
#include "services/Service.h"

void RegisterMenuRewards() {
  Service::SetVideoGrant(2, [] {
    Dunmarsh::GameState& state = Dunmarsh::GameApp::GetInstance()->GetGameState();
    state.AddCash(5000);
    // A cash panel of no screen, given the new total; screens refresh their own panels.
    CashPanel panel;
    panel.SetCash(state.GetCash());
    Dunmarsh::SaveGrantedCash();
  });
}
