#pragma once
// A networked survival character: the local and remote players and the people and animals of
// the AI. On top of DamageManager it keeps the movement presets and speed, hands the input to
// its CharacterMotor, cycles its body states, synchronises its position and yaw itself (the
// owner, or the server for AI characters, writes them a few times a second; the other machines
// interpolate), and carries the attacks, interaction, item hand-over, saves and chat commands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "survival/world/DamageManager.h"
#include "survival/world/MovementPresets.h"

class CharacterInventory;
class CharacterMotor;
class FPSRayActive;
class ItemData;
class ItemBackpack;
class ItemStocker;
class FPSWeaponEquipment;

class CharacterSystem : public DamageManager {
  ENGINE_MESSAGES(CharacterSystem, DamageManager,
                  {"PickupItemCallback", &CharacterSystem::PickupItemCallback},
                  {"PickupItemBackpackCallback", &CharacterSystem::PickupItemBackpackCallback},
                  {"PickupStockCallback", &CharacterSystem::PickupStockCallback})
  ENGINE_NETWORK_CALLS(
      CharacterSystem, DamageManager, engine::NetCommand("CmdChangeState", &CharacterSystem::CmdChangeState),
      engine::NetCommand("CmdUpdateTransform", &CharacterSystem::CmdUpdateTransform, 1),
      engine::NetTargetRpc("TargetCorrectPosition", &CharacterSystem::TargetCorrectPosition),
      engine::NetCommand("CmdOnSpawned", &CharacterSystem::CmdOnSpawned),
      engine::NetClientRpc("RpcOnSpawned", &CharacterSystem::RpcOnSpawned),
      engine::NetCommand("CmdAttackAnimation", &CharacterSystem::CmdAttackAnimation),
      engine::NetClientRpc("RpcAttackAnimation", &CharacterSystem::RpcAttackAnimation),
      engine::NetCommand("CmdattackTo", &CharacterSystem::CmdattackTo),
      engine::NetCommand("CmddoDamage", &CharacterSystem::CmddoDamage),
      engine::NetClientRpc("RpcdoDamage", &CharacterSystem::RpcdoDamage),
      engine::NetCommand("CmddoDamagebyItemIndex", &CharacterSystem::CmddoDamagebyItemIndex),
      engine::NetClientRpc("RpcdoDamagebyItemIndex", &CharacterSystem::RpcdoDamagebyItemIndex),
      engine::NetCommand("CmdOriginDamage", &CharacterSystem::CmdOriginDamage),
      engine::NetClientRpc("RpcOriginDamage", &CharacterSystem::RpcOriginDamage),
      engine::NetCommand("CmddoOverlapDamage", &CharacterSystem::CmddoOverlapDamage),
      engine::NetClientRpc("RpcdoOverlapDamage", &CharacterSystem::RpcdoOverlapDamage),
      engine::NetCommand("CmdDirectObjectInteractive", &CharacterSystem::CmdDirectObjectInteractive),
      engine::NetCommand("CmdInteractive", &CharacterSystem::CmdInteractive),
      engine::NetTargetRpc("TargetReciveItem", &CharacterSystem::TargetReciveItem),
      engine::NetTargetRpc("TargetReciveItemBackpack", &CharacterSystem::TargetReciveItemBackpack),
      engine::NetTargetRpc("TargetReciveStock", &CharacterSystem::TargetReciveStock),
      engine::NetCommand("CmdSaveCharacterData", &CharacterSystem::CmdSaveCharacterData),
      engine::NetCommand("CmdGetSaveData", &CharacterSystem::CmdGetSaveData),
      engine::NetTargetRpc("TargetGetData", &CharacterSystem::TargetGetData),
      engine::NetCommand("CmdRequestSpawnObject", &CharacterSystem::CmdRequestSpawnObject),
      engine::NetTargetRpc("TargetPlaceRefused", &CharacterSystem::TargetPlaceRefused),
      engine::NetCommand("CmdRequestThrowObject", &CharacterSystem::CmdRequestThrowObject),
      engine::NetTargetRpc("TargetThrowRefused", &CharacterSystem::TargetThrowRefused),
      engine::NetCommand("CmdSendMessage", &CharacterSystem::CmdSendMessage),
      engine::NetClientRpc("RpcGotMessage", &CharacterSystem::RpcGotMessage))

 public:
  CharacterSystem() = default;
  CharacterSystem(const CharacterSystem&) = default;

  // ---- identity and parts ----
  engine::SyncVar<std::string> CharacterKey{this, std::string()};  // the saved character played
  // Taken from the character's own object when it is created.
  engine::Ref<CharacterInventory> inventory;
  engine::Ref<engine::Animator> animator;
  engine::Ref<FPSRayActive> rayActive;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<CharacterMotor> Motor;

  // ---- movement ----
  bool Sprint = false;  // set by the first-person input
  bool IsMine = false;  // the local player's character (recomputed every frame)
  std::vector<BodyStatePreset> MovementPreset{BodyStatePreset()};
  float CurrentMoveSpeed = 0.9f;
  float CurrentMoveSpeedMax = 1.5f;
  float TurnSpeed = 5.0f;
  engine::SyncVar<uint8_t> MovementIndex{this, 0};  // index into MovementPreset
  engine::Vector3 MoveVelocity;                     // for the move animation

  // ---- attacks ----
  float PrimaryWeaponDistance = 1.0f;
  int32_t PrimaryItemType = 0;
  int32_t AttackType = 0;     // the attack animation to play
  uint8_t Damage = 2;         // damage of the character's own attack
  float DamageLength = 1.0f;  // reach of the own attack
  uint8_t Penetrate = 1;      // most objects one ray may hit
  engine::Vector3 DamageOffset = engine::Vector3(0, 1, 0);  // origin of the own attack above the feet
  int32_t Dano = 0;         // damage bonus under "Damage", read when the character is created
  int32_t Dificuldade = 0;  // defence value handed to the ray tool
  std::vector<std::shared_ptr<engine::AudioClip>> DamageSound;
  std::vector<std::shared_ptr<engine::AudioClip>> SoundIdle;
  float spdMovAtkMult = 1.0f;  // multiplier of the movement input; 0 holds the character still

  // ---- synchronisation of position and yaw ----
  engine::SyncVar<engine::Vector3> positionSync{this, engine::Vector3()};
  engine::SyncVar<float> rotationYSync{this, 0.0f};  // degrees
  engine::Vector3 positionSyncTmp;
  float rotationYSyncTmp = 0;
  bool SynTransfrom = true;  // uses this synchronisation
  float FarSendRate = 1.0f;  // updates per second of an AI character that sees no player
  float SendRate = 5.0f;     // updates per second otherwise
  bool isSeeAround = false;  // an AI character sees a player around it
  float currentSendingRate = 5.0f;
  bool isServerControl = false;  // the server moves this character (AI)
  engine::Vector3 positionLastTrip;
  engine::Vector3 positionLate;
  float timeTmpsending = 0;
  float timeLastTrip = 0;
  float latencyTime = 0;
  engine::Vector3 positionInterpolate;
  engine::Quaternion rotationInterpolate;
  engine::Vector3 previousPosition;

  // ---- the server's record of this character, to judge what its client asks ----
  struct HostRecord {
    engine::Vector3 place;   // the last place the server accepted
    float time = 0;          // when
    float sideways = 0;      // metres it may still cover sideways, up and down by now
    float up = 0;
    float down = 0;
    bool spawnOpen = true;   // the place of a loaded save may still come, once
    bool loadOpen = true;    // the stored items may still come into the server's copy, once
    bool respawned = false;  // the next place may be a spawn point
    float shotCredit = 1;    // shots the held weapon's interval allows by now
    float shotTime = 0;
    int ammoItem = -1;       // the catalogue weapon whose bullets `loaded` counts
    int loaded = 0;
  };
  HostRecord hostRecord;
  // The most the character covers in a second up and down (jumps and ladders; falls), and
  // sideways in a vehicle; walking and sprinting follow from the motor and the presets.
  static constexpr float kRiseSpeed = 15;
  static constexpr float kFallSpeed = 60;
  static constexpr float kDriveSpeed = 60;
  // How much earlier than its interval a shot may arrive (delivery jitter); the next pays for it.
  static constexpr float kShotSlack = 0.25f;
  // Farthest from the eyes a shot may start.
  static constexpr float kEyeReach = 2;
  float SidewaysSpeedLimit() const;
  // Where the character's eyes are, by its present place and by its last accepted one.
  engine::Vector3 Eyes() const;
  // Whether p is finite and within reach of the character (its place, or the last accepted).
  bool WithinReach(const engine::Vector3& p, float reach) const;
  // The catalogue index of the item in the character's hands as the server knows it (the
  // first-person object, else the hand point of the equipment text); -1 for empty hands.
  int HeldItemIndex() const;

  // ---- movement interface ----
  // Updates and returns CurrentMoveSpeed from the preset in effect and the sprint flag.
  float GetCurrentMoveSpeed();
  // Moves along dir at the current speed (the first-person controller's input).
  void MoveTo(const engine::Vector3& dir);
  // Hands the motor its input direction, when it has an active motor.
  void Move(const engine::Vector3& directionVector);
  // Walks towards a point (AI): full speed a unit or more away, slower inside the last unit.
  void MoveToPosition(const engine::Vector3& position);
  // On the ground: the next body state (wrapping past the last); Sit(state): that state.
  void Sit();
  void Sit(uint8_t state);
  virtual void PlayMoveAnimation(float /*magnitude*/) {}
  virtual void PlayAttackAnimation(bool /*attacking*/, int /*attacktype*/) {}

  // ---- attacks and interaction ----
  // A held weapon's shot: itemid is its catalogue index, seed seeds the spread.
  void DoDamageByItemIndex(const engine::Vector3& origin, const engine::Vector3& direction, int itemid, uint8_t seed);
  // The character's own attack (the AI's melee blow).
  void DoDamage();
  void DoDamage(const engine::Vector3& origin, const engine::Vector3& direction, uint8_t num, uint8_t spread,
                uint8_t seed, uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team);
  void DoOverlapDamage(const engine::Vector3& origin, const engine::Vector3& direction, uint8_t damage, float distance,
                       float dot, int id, uint8_t team);
  void AttackAnimation(int attacktype);
  void AttackAnimation();
  void AttackTo(const engine::Vector3& direction, uint8_t attacktype);
  void Checking(const engine::Vector3& origin, const engine::Vector3& direction);
  void Interactive(const engine::Vector3& origin, const engine::Vector3& direction);
  void Interactive(engine::GameObject* target);
  void PlayDamageSound();
  void PlayIdleSound();
  // The ray resolution on this machine: the shot through the ray tool behind the gate, with the
  // shooter's defence value, and the held item's firing effects on other players' copies.
  // The shot of the catalogue's first-person weapon `itemid`, its damage raised by `bonus`.
  void ShootWeapon(const engine::Vector3& origin, const engine::Vector3& direction, int itemid, uint8_t seed,
                   uint8_t bonus);
  void doDamage(const engine::Vector3& origin, const engine::Vector3& direction, uint8_t num, uint8_t spread,
                uint8_t seed, uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team);
  // The melee cone on this machine (no gate).
  void doOverlapDamage(const engine::Vector3& origin, const engine::Vector3& direction, uint8_t damage,
                       float distance, float dot, int id, uint8_t team);
  // The character's own attack: one ray from DamageOffset along its forward.
  void OriginDamage();

  // Hand-over after a pick-up on the server (messages by name from the picked-up objects).
  void PickupItemCallback(ItemData* item);
  void PickupItemBackpackCallback(ItemBackpack* item);
  void PickupStockCallback(ItemStocker* stocker);

  // ---- saves ----
  // Gathers this character's state; with saveToHost the server stores it, else this machine.
  void SaveCharacterData(bool saveToHost);
  // The local player loads its state of the running scene (from the server with saveToHost).
  void LoadCharacterData(bool saveToHost);
  // On the server: empties this player's save (people call it when they die).
  void RemoveCharacterData();
  // The save key of this character's state in the running scene.
  std::string SaveKey() const;

  // ---- network messages ----
  void CmdChangeState(uint8_t state);
  // A peer's place is taken only as far as the character could have moved since the last one;
  // a clamped place is answered with TargetCorrectPosition. Non-finite places are refused.
  void CmdUpdateTransform(engine::NetworkConnection* from, engine::Vector3 position, float rotationY);
  // The owner's client puts its character where the server holds it.
  void TargetCorrectPosition(engine::NetworkConnection* conn, engine::Vector3 position);
  // A peer places its character once, at its loaded save's place, and only on the map.
  void CmdOnSpawned(engine::NetworkConnection* from, engine::Vector3 position);
  void RpcOnSpawned(engine::Vector3 position);
  void CmdAttackAnimation(uint8_t attacktype);
  void RpcAttackAnimation(uint8_t attacktype);
  void CmdattackTo(engine::Vector3 direction, uint8_t attacktype);
  // A shot of the held weapon, or of the bare hands: what it does comes from the server's data,
  // whatever the client names, and it starts at the character's eyes.
  void CmddoDamage(engine::NetworkConnection* from, engine::Vector3 origin, engine::Vector3 direction, uint8_t num,
                   uint8_t spread, uint8_t seed, uint8_t damage, float distance, uint8_t penetrate, int id,
                   uint8_t team);
  void RpcdoDamage(engine::Vector3 origin, engine::Vector3 direction, uint8_t num, uint8_t spread, uint8_t seed,
                   uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team);
  // Only the weapon in the hands fires, no faster than its interval and with bullets left.
  void CmddoDamagebyItemIndex(engine::NetworkConnection* from, engine::Vector3 origin, engine::Vector3 direction,
                              int itemid, uint8_t seed);
  void RpcdoDamagebyItemIndex(engine::Vector3 origin, engine::Vector3 direction, int itemid, uint8_t seed);
  void CmdOriginDamage();
  void RpcOriginDamage();
  // The animals' leap, for the server's own AI only.
  void CmddoOverlapDamage(engine::NetworkConnection* from, engine::Vector3 origin, engine::Vector3 direction,
                          uint8_t damage, float distance, float dot, int id, uint8_t team);
  void RpcdoOverlapDamage(engine::Vector3 origin, engine::Vector3 direction, uint8_t damage, float distance, float dot,
                          int id, uint8_t team);
  void CmdDirectObjectInteractive(engine::NetworkConnection* from, engine::NetworkInstanceId objectid);
  void CmdInteractive(engine::NetworkConnection* from, engine::Vector3 origin, engine::Vector3 direction);
  void TargetReciveItem(engine::NetworkConnection* conn, std::string itemid, int numtag, int num);
  void TargetReciveItemBackpack(engine::NetworkConnection* conn, std::string itemdata);
  void TargetReciveStock(engine::NetworkConnection* conn, engine::NetworkInstanceId objectid);
  // The server stores the text only under the sending character's own identity, with a place
  // on the map; a peer's items are the ones the server keeps for it.
  void CmdSaveCharacterData(engine::NetworkConnection* from, std::string savedata);
  // The server answers only with the sending character's own state; for a peer its stored
  // items fill the server's copy of the inventory, once.
  void CmdGetSaveData(engine::NetworkConnection* from, std::string hasKey);
  void TargetGetData(engine::NetworkConnection* conn, std::string data);
  // The server places only a placeable item of the catalogue within reach; a refused placement
  // is answered with TargetPlaceRefused.
  void CmdRequestSpawnObject(engine::NetworkConnection* from, engine::Vector3 position, engine::Quaternion rotation,
                             std::string itemID, std::string itemData);
  // The placer's client keeps the item a refused placement would have used up.
  void TargetPlaceRefused(engine::NetworkConnection* conn, std::string itemID);
  // The server throws only a throwable of the catalogue, from within reach of the character and
  // no harder than the item throws; a refused throw is answered with TargetThrowRefused.
  void CmdRequestThrowObject(engine::NetworkConnection* from, engine::Vector3 position, engine::Quaternion rotation,
                             std::string itemID, engine::Vector3 force);
  // The thrower's client keeps the item a refused throw would have used up.
  void TargetThrowRefused(engine::NetworkConnection* conn, std::string itemID);
  void CmdSendMessage(std::string text);
  void RpcGotMessage(std::string text);

  void Awake() override { SetupAwake(); }

 protected:
  // Switches the controls of a person or animal on or off: view, first-person input and
  // controller, motor, capsule, transform synchronisation, and leaves any vehicle.
  void SwitchControls(bool enable);
  // The held item's firing effects on the copies of other players.
  void EquipmentAction(const engine::Vector3& direction, uint8_t num, uint8_t spread, uint8_t seed);
  // Set-up when the character is created: the attack gate, the synchronised place, the parts.
  virtual void SetupAwake();
  void FrameStep() override;
  // The frame step of the character: rates, ownership, motor, synchronisation, animation.
  void CharacterFrame();
  void Synchronise();
  void OnRespawnGranted() override { hostRecord.respawned = true; }
  // Places the character at a spawn point without interpolating back.
  void PlaceAt(const engine::Vector3& position);
  // The server takes `position` as the character's last accepted place.
  void AcceptPlace(const engine::Vector3& position);
  // The part of a peer's move to `position` that the character could have made by now.
  engine::Vector3 JudgeMove(const engine::Vector3& position);
  // The judged shot of weapon `itemid` (or the bare hands, -1); false when refused.
  bool JudgeShot(engine::NetworkConnection* from, const char* command, engine::Vector3& origin,
                 engine::Vector3& direction, int itemid);
};
