/*
 * Runs the room list as a cycle: Refresh asks for matches, empties the list and starts a
 * coroutine, which waits on the game manager's IsRefreshing and then draws from the network
 * object's stored response. Each new Refresh replaces the wait before it.
 */
#include "survival/manage/GUIGameRoomLoader.h"

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GUIGameRoom.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"

void GUIGameRoomLoader::OnEnable() {
  // The first showing is the start's refresh.
  if (started_) Refresh();
  started_ = true;
}

void GUIGameRoomLoader::Refresh() {
  // The request comes before the coroutine because it raises IsRefreshing; a wait that found the
  // flag down would draw straight away.
  if (GameManager* manager = Bastio::gameManager.get()) manager->Refresh();
  ClearCanvas();
  // Ends an earlier wait, so repeated refreshes don't each come to draw the list.
  StopAllCoroutines();
  StartCoroutine(WaitForList());
}

engine::Routine GUIGameRoomLoader::WaitForList() {
  timeTemp = engine::Time::time();
  // The game manager lowers the flag only once the match list has entries, so with no matches the
  // wait lasts the full TimeOut.
  while (Bastio::gameManager && Bastio::gameManager->IsRefreshing && engine::Time::time() - timeTemp < TimeOut)
    co_await engine::NextFrame{};
  timeTemp = engine::Time::time();
  DrawGameLobby();
}

void GUIGameRoomLoader::DrawGameLobby() {
  GameNetwork* network = Bastio::gameNetwork.get();
  // Without a received list nothing is drawn, and the list stays empty after Refresh has cleared
  // it.
  if (!Bastio::gameManager || !Canvas || !GameRoomPrefab || !network || !network->hasMatchList) return;
  ClearCanvas();
  const engine::RectTransform* rowRect = GameRoomPrefab->GetComponent<engine::RectTransform>();
  // Rows stack downward from the top: with a height of 40 the third row lies at y = -80. A
  // template without a rectangle gives height 0.
  const float rowHeight = rowRect ? rowRect->sizeDelta.y : 0;
  for (size_t i = 0; i < network->MatchListResponse.size(); ++i) {
    const engine::MatchInfoSnapshot& match = network->MatchListResponse[i];
    engine::GameObject* row = engine::GameObject::Instantiate(GameRoomPrefab.get(), Canvas->transform());
    if (!row) continue;
    row->transform()->SetLocalScale(GameRoomPrefab->transform()->localScale());
    if (auto* rect = row->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = engine::Vector2(5, -static_cast<float>(i) * rowHeight);
    else
      row->transform()->SetLocalPosition(engine::Vector3(5, -static_cast<float>(i) * rowHeight, 0));
    // A match "Camp" with 2 of 8 players reads "Camp 2/8", followed by " is Private" when it is
    // private.
    if (GUIGameRoom* room = row->GetComponent<GUIGameRoom>()) {
      room->Match = match;
      if (room->RoomName)
        room->RoomName->text = match.name + " " + std::to_string(match.currentSize) + "/" +
                               std::to_string(match.maxSize) + (match.isPrivate ? " is Private" : "");
    }
  }
}

void GUIGameRoomLoader::ClearCanvas() {
  if (!Canvas) return;
  for (engine::Transform* child : Canvas->transform()->children()) engine::Destroy(child->gameObject());
}
