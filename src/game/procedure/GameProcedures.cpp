/*
 * Hands over to GameCtr's InitGameHttpSend when the launch state is entered.
 */
#include "game/procedure/GameProcedures.h"

#include "game/GameCtr.h"

namespace sorrelwick {

void GameProcedureLaunch::OnEnter(GameFsm&) {
    GameCtr::Instance().InitGameHttpSend();
}

} // namespace sorrelwick
