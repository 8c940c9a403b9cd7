#pragma once
// One row of the room list: its label and the match it stands for.
#include "engine/net/NetworkTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class GUIGameRoom : public engine::Behaviour {
  ENGINE_MESSAGES(GUIGameRoom, engine::Behaviour, {"JoinRoom", &GUIGameRoom::JoinRoom})

 public:
  engine::Ref<engine::Text> RoomName;
  engine::MatchInfoSnapshot Match;

  // Selects the row's match and leads to the character choice to connect.
  void JoinRoom();
};
