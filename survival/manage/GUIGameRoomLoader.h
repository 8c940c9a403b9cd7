#pragma once
// The room list of internet matches: asks the game manager for the list, waits for the answer
// or its time-out, then draws one row per match.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

class GUIGameRoomLoader : public engine::Behaviour {
  ENGINE_MESSAGES(GUIGameRoomLoader, engine::Behaviour, {"Refresh", &GUIGameRoomLoader::Refresh})

 public:
  engine::Ref<engine::GameObject> GameRoomPrefab;  // one row, with a GUIGameRoom
  engine::Ref<engine::RectTransform> Canvas;       // the list's content area
  float TimeOut = 10;
  float timeTemp = 0;

  void Refresh();
  void DrawGameLobby();
  void ClearCanvas();
  engine::Routine WaitForList();

  void Start() override { Refresh(); }
  void OnEnable() override;

 private:
  bool started_ = false;
};
