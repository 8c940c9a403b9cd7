#pragma once
// Small components the party scenes place on their objects and no other code calls: a filling
// gauge, a marker, a teleporter, rotation keepers and spinners, camera fitting, and spawners
// of notes and water hazards.
#include <array>
#include <memory>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

// Fills its image from empty to full in waitTime seconds, then stays full.
class FillImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> cooldown;
  float waitTime = 9;
  bool coolingDown = false;
  void Update() override;
};

// Marks an object.
class HomeLine : public engine::Behaviour {};

// Moves a "Player" that enters its 3D trigger to Local's position (rotation unchanged).
class Teleport : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Local;
  void OnTriggerEnter(engine::Collider& other) override;
};

// Keeps its world rotation while its parent turns.
class freezeRotationChild : public engine::Behaviour {
 public:
  engine::Quaternion iniRot = engine::Quaternion::identity();
  void Awake() override { iniRot = transform()->rotation(); }
  void LateUpdate() override { transform()->SetRotation(iniRot); }
};

// An animator-state behaviour: plays its clip once at the main camera whenever the state is
// entered.
class PlaySoundScript : public engine::StateMachineBehaviour {
 public:
  std::shared_ptr<engine::AudioClip> soundClip;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Shows one of its two images, at random, on its first frame.
class RandomImage : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::GameObject>, 2> Image;
  void Start() override;
};

// Turns in its own axes by Axis degrees per second.
class Rotation : public engine::Behaviour {
 public:
  engine::Vector3 Axis = engine::Vector3(0, 1, 0);
  void Update() override;
};

// Fits the main camera's orthographic size so the visible width stays
// horizontalResolution / 100 world units.
class CameraManager : public engine::Behaviour {
 public:
  float horizontalResolution = 1920;
  void OnGUI() override;
  static float SizeFor(float horizontalResolution, int screenWidth, int screenHeight);
};

// Creates a note every 0.35 s at most once a frame.
class NoteSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Note;
  engine::Ref<engine::Transform> SpawnTransform;
  float Timer = 0;
  void Update() override;
};

// A note: turned at random within ±50 degrees and pushed along its right.
class NotesScript : public engine::Behaviour {
 public:
  float speed = 50;
  engine::Ref<engine::Rigidbody2D> rb;
  void Start() override;
};

// Moves up its own up direction and goes after LifeTime seconds.
class WaterMover : public engine::Behaviour {
 public:
  float Speed = 0;
  float LifeTime = 35;
  void Start() override;
  void Update() override;
};

// Waves of hazards: after startWait, hazardCount hazards spawnWait apart, then waveWait.
class WaterSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> hazard;
  int hazardCount = 0;
  float spawnWait = 0, startWait = 0, waveWait = 0;
  void Start() override { StartCoroutine(SpawnWaves()); }

 private:
  engine::Routine SpawnWaves();
};
