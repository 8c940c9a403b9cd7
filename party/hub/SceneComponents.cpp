/*
 * Implements small scene behaviours that work independently of one another, covering cooldown
 * display, teleporting, sound, random images, rotation, camera sizing and spawning. Most act
 * directly from an engine callback and do nothing when a needed reference is missing. WaterSpawner
 * instead runs a coroutine that loops without an end of its own.
 */
#include "party/hub/SceneComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

void FillImage::Update() {
  // Adds 1 / waitTime per second, so a waitTime of 4 fills an empty image in 4 s; the check above
  // zero also prevents a division by zero.
  if (cooldown && waitTime > 0)
    cooldown->SetFillAmount(cooldown->fillAmount() + 1.0f / waitTime * engine::Time::deltaTime());
}

void Teleport::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !Local) return;
  other.transform()->SetPosition(Local->transform()->position());
}

void PlaySoundScript::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  engine::AudioSource::PlayClipAtPoint(soundClip, camera ? camera->transform()->position() : engine::Vector3());
}

void RandomImage::Start() {
  int pick = engine::Random::RangeI(1, 3);
  if (Image[static_cast<size_t>(pick - 1)]) Image[static_cast<size_t>(pick - 1)]->SetActive(true);
}

void Rotation::Update() { transform()->Rotate(Axis * engine::Time::deltaTime()); }

float CameraManager::SizeFor(float horizontalResolution, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // Orthographic size is half the view height, so this fixes the visible width at
  // horizontalResolution / 100 units: 1920 on a 1920 x 1080 screen gives 5.4, a view 19.2 units
  // wide.
  return horizontalResolution / aspect / 200;
}

void CameraManager::OnGUI() {
  float size = SizeFor(horizontalResolution, engine::Screen::width(), engine::Screen::height());
  if (engine::Camera* camera = engine::Camera::main(); camera && size > 0) camera->orthographicSize = size;
}

void NoteSpawner::Update() {
  Timer += engine::Time::deltaTime();
  // The timer keeps running while a reference is missing, so a note may appear as soon as both are
  // set.
  if (Timer < 0.35f || !Note || !SpawnTransform) return;
  engine::GameObject::Instantiate(Note.get(), SpawnTransform->position(), SpawnTransform->rotation());
  Timer = 0;
}

void NotesScript::Start() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  transform()->SetRotation(engine::Quaternion::Euler(0, 0, engine::Random::RangeF(-50, 50)));
  if (rb) {
    // Read after the random turn, so the impulse follows the new heading, within 50 degrees of the
    // world x axis.
    engine::Vector3 right = transform()->right();
    rb->AddForce(engine::Vector2(right.x, right.y) * speed, engine::ForceMode2D::Impulse);
  }
}

void WaterMover::Start() { engine::Destroy(gameObject(), LifeTime); }

// Travels along its own up axis, so the rotation given at spawning sets the direction.
void WaterMover::Update() { transform()->SetPosition(transform()->position() + transform()->up() * Speed * engine::Time::deltaTime()); }

engine::Routine WaterSpawner::SpawnWaves() {
  co_await engine::WaitForSeconds(startWait);
  for (;;) {
    for (int i = 0; i < hazardCount; ++i) {
      if (hazard) engine::GameObject::Instantiate(hazard.get(), transform()->position(), transform()->rotation());
      // Also waits after the last spawn: 3 hazards, spawnWait 0.5 and waveWait 2 start a wave
      // about every 3.5 s.
      co_await engine::WaitForSeconds(spawnWait);
    }
    // A wave that takes no time would otherwise spin within one frame.
    if (waveWait <= 0 && (hazardCount <= 0 || spawnWait <= 0))
      co_await engine::NextFrame{};
    else
      co_await engine::WaitForSeconds(waveWait);
  }
}
