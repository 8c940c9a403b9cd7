/*
 * Drives a networked character: it feeds the motor, shares position and yaw, and decides on the
 * server how much of a reported move to accept. CharacterFrame works out ownership, gates the
 * motor and runs Synchronise, where the owner, or the server for its AI characters, sends
 * CmdUpdateTransform at a limited rate. The server checks a peer's place against a distance
 * allowance in hostRecord and writes the synchronised values; other machines notice the change and
 * glide towards it. PlaceAt resets the interpolation and the allowance together, so any deliberate
 * jump in position has to go through it.
 */
#include "survival/world/CharacterSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/world/CharacterInventory.h"
#include "engine/net/NetworkTransform.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSInputController.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/ItemSticker.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayerSpawner.h"

using engine::Quaternion;
using engine::Time;
using engine::Vector3;

void CharacterSystem::SetupAwake() {
  engine::Prefs::SetInt("INVULNERAVEL", 1);
  PlaceAt(transform()->position());
  Motor = GetComponent<CharacterMotor>();
  controller = GetComponent<engine::CharacterController>();
  Audiosource = GetComponent<engine::AudioSource>();
  animator = GetComponent<engine::Animator>();
  rayActive = GetComponent<FPSRayActive>();
  inventory = GetComponent<CharacterInventory>();
  spdMovAtkMult = 1;
  // The skin shop's bonus is one byte when used; a stored negative bonus adds nothing.
  Dano = engine::Prefs::HasKey("Damage") ? std::clamp(engine::Prefs::GetInt("Damage", 0), 0, 255) : 0;
}

void CharacterSystem::SwitchControls(bool enable) {
  if (auto* input = GetComponent<FPSInputController>()) input->SetEnabled(enable);
  if (auto* fps = GetComponent<FPSController>()) fps->SetEnabled(enable);
  if (CharacterMotor* motor = Motor.get()) {
    motor->SetEnabled(enable);
    // Clears the stored input, which would otherwise still be there and move the character when
    // the controls come back on.
    motor->Reset();
  }
  if (engine::CharacterController* capsule = controller.get()) capsule->SetEnabled(enable);
  if (auto* sync = GetComponent<engine::NetworkTransform>()) sync->SetEnabled(enable);
  if (!enable)
    if (auto* driver = GetComponent<CharacterDriver>()) driver->NoVehicle();
}

void CharacterSystem::PlaceAt(const Vector3& position) {
  transform()->SetPosition(position);
  // The synchronised values, their last-seen copies and both ends of the interpolation are set
  // alike, so Synchronise sees neither an update nor a distance to glide over.
  positionSync = position;
  rotationYSync = transform()->eulerAngles().y;
  positionSyncTmp = positionSync;
  rotationYSyncTmp = rotationYSync;
  positionLate = positionSync;
  positionLastTrip = positionSync;
  AcceptPlace(position);
}

void CharacterSystem::AcceptPlace(const Vector3& position) {
  hostRecord.place = position;
  hostRecord.time = Time::time();
  // Starts with a full allowance, a second's worth plus a metre, so the first move after a
  // placement is not cut short.
  hostRecord.sideways = SidewaysSpeedLimit() + 1;
  hostRecord.up = kRiseSpeed + 1;
  hostRecord.down = kFallSpeed + 1;
}

float CharacterSystem::SidewaysSpeedLimit() const {
  // A character attached to a parent or in a vehicle moves at the vehicle's pace, not its own.
  if (transform()->parent()) return kDriveSpeed;
  if (auto* driver = GetComponent<CharacterDriver>(); driver && driver->CurrentVehicle) return kDriveSpeed;
  // The motor's fastest limit times the fastest preset (or the skin shop's sprint).
  float preset = 1;
  for (const BodyStatePreset& p : MovementPreset) preset = std::max({preset, p.MoveSpeed, p.MoveSpeedMax});
  // The added 0.5 matches the sprint speed that GetCurrentMoveSpeed derives from the same setting.
  if (engine::Prefs::HasKey("Velocidade")) preset = std::max(preset, engine::Prefs::GetFloat("Velocidade", 0) + 0.5f);
  float motor = 5, slide = 0;
  if (CharacterMotor* m = Motor.get()) {
    // A boost below 1 does not tighten the limit.
    motor = std::max({m->maxForwardSpeed, m->maxSidewaysSpeed, m->maxBackwardsSpeed}) * std::max(m->boostMults, 1.0f);
    slide = m->sliding.slidingSpeed;
  }
  // The quarter and the extra metre are slack over the fastest motion. Motor limit 5 and preset
  // 1.5 give 7.5, less than the default slide of 15, so the result is 15 * 1.25 + 1 = 19.75. A
  // setting that makes it infinite or NaN falls back to the vehicle limit.
  const float limit = std::max(motor * preset, slide) * 1.25f + 1;
  return std::isfinite(limit) ? std::min(limit, kDriveSpeed) : kDriveSpeed;
}

Vector3 CharacterSystem::Eyes() const {
  Vector3 offset(0, 1.5f, 0);
  // Follows the body state, since each motor preset has its own camera offset; the fixed height
  // serves when there is no motor or its index is outside the presets.
  if (CharacterMotor* m = Motor.get(); m && m->MovementIndex >= 0 && m->MovementIndex < static_cast<int>(m->MotorPreset.size()))
    offset = m->MotorPreset[m->MovementIndex].FPSCamOffset;
  return transform()->position() + offset;
}

bool CharacterSystem::WithinReach(const Vector3& p, float reach) const {
  // Written so that a NaN anywhere fails.
  return Vector3::Distance(p, transform()->position()) <= reach || Vector3::Distance(p, hostRecord.place) <= reach;
}

int CharacterSystem::HeldItemIndex() const {
  CharacterInventory* items = inventory.get();
  if (!items) return -1;
  // The first filled hand sticker decides; the first-person object is asked only when there is
  // none.
  for (const auto& sticker : items->itemStickers)
    if (sticker && sticker->equipType == EquipType::PrimaryUse && !sticker->IsEmpty()) return sticker->ItemIndex;
  if (FPSItemEquipment* fps = items->FPSEquipment.get(); fps && !fps->ItemID.empty()) return fps->ItemIndex;
  return -1;
}

Vector3 CharacterSystem::JudgeMove(const Vector3& position) {
  HostRecord& r = hostRecord;
  const float now = Time::time();
  // A long silence earns at most one second of movement.
  const float dt = std::clamp(now - r.time, 0.0f, 1.0f);
  r.time = now;
  // What the character may cover grows with time, up to a second's worth and a metre.
  const float sideways = SidewaysSpeedLimit();
  // The allowance refills with time and each move spends it. At a limit of 19.75, an update every
  // 0.2 s earns 3.95 m, and savings stop at 20.75.
  r.sideways = std::min(r.sideways + sideways * dt, sideways + 1);
  r.up = std::min(r.up + kRiseSpeed * dt, kRiseSpeed + 1);
  r.down = std::min(r.down + kFallSpeed * dt, kFallSpeed + 1);
  // The flag stays set until a reported place lies within 2 m of a spawn point; until then moves
  // are judged in the ordinary way.
  if (r.respawned) {
    // Its owner puts a respawned character on a spawn point of its choice.
    for (PlayerSpawner* point : engine::GameObject::FindObjectsOfType<PlayerSpawner>())
      if (Vector3::Distance(point->transform()->position(), position) <= 2) {
        r.respawned = false;
        AcceptPlace(position);
        return position;
      }
  }
  const Vector3 d = position - r.place;
  Vector3 flat(d.x, 0, d.z);
  const float h = flat.magnitude();
  // Shortens the move but keeps its direction: 5 m asked with 4 m left is scaled by 0.8 and leaves
  // nothing.
  if (h > r.sideways) flat = flat * (r.sideways / h);
  r.sideways -= flat.magnitude();
  // Rise and fall have separate allowances. y is negative in a fall, so adding it to r.down spends
  // that one.
  const float y = std::clamp(d.y, -r.down, r.up);
  if (y > 0)
    r.up -= y;
  else
    r.down += y;
  // The shortened place becomes the record, so the next report is measured from where the server
  // put the character, not from where the peer claimed to be.
  r.place = r.place + flat + Vector3(0, y, 0);
  return r.place;
}

void CharacterSystem::FrameStep() {
  CharacterFrame();
  ClampHP();
}

void CharacterSystem::CharacterFrame() {
  currentSendingRate = SendRate;
  GameManager* manager = Bastio::gameManager.get();
  // The user id alone would also claim the copies another client of this device holds.
  IsMine = manager && manager->UserID == UserID.get() && NetID != -1 && (isLocalPlayer() || hasAuthority());
  // A NetID of -1 marks a character run by the server's AI; with no player around it sends at the
  // slower rate.
  if (!isSeeAround && NetID == -1) currentSendingRate = FarSendRate;
  CharacterMotor* motor = Motor.get();
  if (motor) {
    motor->MovementIndex = MovementIndex;
    // Elsewhere the motor only tests for ground, so it does not compete with the interpolation for
    // the transform.
    motor->isEnabled = IsMine || isServerControl;
  }
  // Runs before the speed estimate below, which then includes this frame's glide.
  if (SynTransfrom) Synchronise();

  const float dt = Time::deltaTime();
  if (motor && motor->enabled() && motor->isEnabled) {
    MoveVelocity = motor->movement.velocity;
  } else if (dt > 0) {
    // A character the motor does not move here has its speed estimated from its change of place.
    // The smoothing factor grows with frame time: at 60 frames a second it is 0.5.
    Vector3 v = (transform()->position() - previousPosition) / dt;
    previousPosition = transform()->position();
    MoveVelocity = Vector3::Lerp(MoveVelocity, v, dt * 30);
  }
  if (transform()->parent()) {
    MoveVelocity = Vector3::zero();
    PlayMoveAnimation(0);
  } else if (!motor || motor->grounded) {
    PlayMoveAnimation(MoveVelocity.magnitude());
  }
}

void CharacterSystem::Synchronise() {
  const float now = Time::time();
  // A difference from the last-seen copies means an update arrived. The previous target becomes
  // the start and the time between the two updates becomes the glide time, so the copy runs about
  // one update behind.
  if (rotationYSync != rotationYSyncTmp || positionSync.get() != positionSyncTmp) {
    positionLate = positionLastTrip;
    latencyTime = now - timeLastTrip;
    timeLastTrip = now;
    positionLastTrip = positionSync;
    positionInterpolate = transform()->position();
    rotationInterpolate = transform()->rotation();
    positionSyncTmp = positionSync;
    rotationYSyncTmp = rotationYSync;
  }
  const bool mine = IsMine;
  // The interval is the inverse of the rate, 0.2 s at 5 a second. Only a living character is sent,
  // by its owner or, for the AI's, by the server.
  if (now > timeTmpsending + 1 / currentSendingRate) {
    if (IsAlive && mine)
      engine::CmdSend(this, "CmdUpdateTransform", transform()->position(), transform()->eulerAngles().y);
    else if (IsAlive && isServer() && NetID == -1)
      engine::CmdSend(this, "CmdUpdateTransform", transform()->position(), transform()->eulerAngles().y);
    timeTmpsending = now;
  }
  // Copies that another machine moves: remote players, also on the server, and AI characters on
  // the clients.
  if ((!mine && NetID != -1) || (!isServer() && NetID == -1)) {
    // Two updates in one frame leave no time between them: go straight to the latest.
    const float t = latencyTime > 0 ? engine::Mathf::Clamp01((now - timeLastTrip) / latencyTime) : 1.0f;
    // An attached character gets its position from its parent; only the yaw is still followed.
    if (!transform()->parent()) {
      positionInterpolate = Vector3::Lerp(positionLate, positionSync, t);
      transform()->SetPosition(Vector3::Lerp(transform()->position(), positionInterpolate, 0.6f));
    }
    Vector3 euler = transform()->eulerAngles();
    // Only yaw is shared: the pitch stays as it is here and the roll goes to zero.
    Quaternion target = Quaternion::Euler(euler.x, rotationYSync, 0);
    rotationInterpolate = Quaternion::Lerp(transform()->rotation(), target, t);
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), rotationInterpolate, 0.6f));
  }
}

float CharacterSystem::GetCurrentMoveSpeed() {
  // An index past the list returns to the first state. With no presets at all, both speeds keep
  // their last values.
  if (MovementIndex >= MovementPreset.size()) MovementIndex = 0;
  if (MovementIndex < MovementPreset.size()) {
    BodyStatePreset& preset = MovementPreset[MovementIndex];
    // The skin shop's speed; until it has been chosen the preset keeps its own.
    if (MovementIndex == 0 && CompareTag("Player") && engine::Prefs::HasKey("Velocidade")) {
      // Written into the preset itself, so the chosen speed stays there for later calls.
      preset.MoveSpeed = engine::Prefs::GetFloat("Velocidade", preset.MoveSpeed);
      preset.MoveSpeedMax = preset.MoveSpeed + 0.5f;
    }
    CurrentMoveSpeed = Sprint ? preset.MoveSpeedMax : preset.MoveSpeed;
    CurrentMoveSpeedMax = preset.MoveSpeedMax;
  }
  return CurrentMoveSpeed;
}

// The speed goes into the length of the input, which the motor multiplies by its own limit.
void CharacterSystem::MoveTo(const Vector3& dir) { Move(dir * GetCurrentMoveSpeed() * spdMovAtkMult); }

void CharacterSystem::Move(const Vector3& directionVector) {
  if (CharacterMotor* motor = Motor.get(); motor && motor->isActiveAndEnabled())
    motor->inputMoveDirection = directionVector;
}

void CharacterSystem::MoveToPosition(const Vector3& position) {
  const float speed = GetCurrentMoveSpeed();
  // Clamped before the height is dropped, so a target largely above or below slows the walk: 3
  // ahead and 4 up leaves a length of 0.6, or 60 percent of the speed.
  Vector3 d = Vector3::ClampMagnitude(position - transform()->position(), 1);
  d.y = 0;
  const float length = d.magnitude();
  Move(d.normalized() * speed * length * spdMovAtkMult);
  // At the target there is no direction left to look along, so the rotation stays.
  if (length > 0)
    transform()->SetRotation(
        Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(d), Time::deltaTime() * length));
}

void CharacterSystem::Sit() {
  // May name a state one past the last; CmdChangeState does the wrapping. With three presets, 2 +
  // 1 = 3 becomes 0.
  if (Motor && Motor->grounded) Sit(static_cast<uint8_t>(MovementIndex + 1));
}

void CharacterSystem::Sit(uint8_t state) { engine::CmdSend(this, "CmdChangeState", state); }

void CharacterSystem::CmdChangeState(uint8_t state) {
  // The index is a synchronised value, and CharacterFrame passes it to the motor on each machine,
  // which changes the capsule there.
  MovementIndex = state;
  if (MovementIndex >= MovementPreset.size()) MovementIndex = 0;
}

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void CharacterSystem::CmdUpdateTransform(engine::NetworkConnection* from, Vector3 position, float rotationY) {
  // Checked before anything else, because a NaN or infinite place would spoil the allowance record
  // that later moves are judged by.
  if (!Finite(position) || !std::isfinite(rotationY)) return RefuseCommand(from, "CmdUpdateTransform", "not a place");
  // The host's own reports skip the allowance, but still renew the record.
  if (FromHost(from)) {
    AcceptPlace(position);
  } else {
    const Vector3 judged = JudgeMove(position);
    // The small tolerance absorbs rounding in the rebuilt place. The negated test also treats a
    // NaN distance as too far.
    if (!(Vector3::Distance(judged, position) <= 0.001f)) {
      engine::Debug::LogWarning("CmdUpdateTransform clamped for " + gameObject()->name +
                                ": farther than it could have moved");
      if (engine::NetworkConnection* to = from ? from : connectionToClient())
        engine::TargetSend(this, to, "TargetCorrectPosition", judged);
      position = judged;
    }
  }
  // Writing these two values is what reaches the other machines, whose Synchronise sees them
  // change.
  positionSync = position;
  rotationYSync = rotationY;
}

void CharacterSystem::TargetCorrectPosition(engine::NetworkConnection*, Vector3 position) {
  // Snaps the owner back, so that its next report starts from the place the server holds. The
  // server skips it, having the judged place in its record already.
  if (!isServer() && Finite(position)) PlaceAt(position);
}

void CharacterSystem::CmdOnSpawned(engine::NetworkConnection* from, Vector3 position) {
  if (!Finite(position)) return RefuseCommand(from, "CmdOnSpawned", "not a place");
  if (!FromHost(from)) {
    if (!hostRecord.spawnOpen) return RefuseCommand(from, "CmdOnSpawned", "placed already");
    if (!PlayerManager::OnTheMap(position)) return RefuseCommand(from, "CmdOnSpawned", "off the map");
    // Closed only after both checks pass, so a refused place does not use up the single chance.
    hostRecord.spawnOpen = false;
  }
  // Renews the server's record first, so that the following moves are judged from the new place;
  // the call to the clients then makes their copies jump there too.
  PlaceAt(position);
  engine::RpcSend(this, "RpcOnSpawned", position);
}

void CharacterSystem::RpcOnSpawned(Vector3 position) { PlaceAt(position); }
