#pragma once
// The arena player during one battle, as far as the model needs it: health, the revive state,
// the avatar object and the weapon in hand. The battle gives it its movement and states.
#include "arena/core/ArenaTypes.h"
#include "engine/scene/GameObject.h"

namespace Dunmarsh {

class Weapon;

class Player {
 public:
  Player() = default;
  virtual ~Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Adds hit points, kept within 0..maxHp.
  void GetHealed(int point);
  float GetHp() const { return hp; }
  float GetMaxHp() const { return maxHp; }
  void SetMaxHp(float value) { maxHp = value; }
  void SetHp(float value) { hp = value; }

  // The weapon in hand (owned by the game state); null when none.
  Weapon* GetWeapon() const { return weapon; }
  void SetWeapon(Weapon* w) { weapon = w; }
  AvatarType GetAvatarType() const { return avatarType; }
  void SetAvatarType(AvatarType type) { avatarType = type; }

  // The avatar object in the scene, named "Player"; null before the battle builds it.
  engine::GameObject* PlayerObject() const { return playerObject.get(); }
  engine::Transform* GetTransform() const { return playerObject ? playerObject->transform() : nullptr; }
  void SetPlayerObject(engine::GameObject* object) { playerObject = object; }

  int reviveIndex = 0;   // revives granted in this battle
  bool isRevive = true;  // the revive offer is allowed in this battle

 protected:
  engine::Ref<engine::GameObject> playerObject;
  AvatarType avatarType = AvatarType::Human;
  float hp = 0;
  float maxHp = 0;
  Weapon* weapon = nullptr;
};

}  // namespace Dunmarsh
