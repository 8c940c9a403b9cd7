/*
 * Spawners instantiate randomly drawn car templates at their own position and rotation, between
 * timed waits. That rotation sets the course, since a car moves along its up axis. Horn and
 * remover react to trigger contacts on their own.
 */
#include "party/arena_games/carry/RoadTraffic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

void CarSpawner::Start() {
  Cars = Car;
  StartCoroutine(SpawnCars());
}

engine::Routine CarSpawner::SpawnCars() {
  co_await engine::WaitForSeconds(startWait);
  while (true) {
    std::erase_if(Cars, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    // With all templates gone the coroutine ends and no more cars come.
    if (Cars.empty()) co_return;
    const auto& car = Cars[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Cars.size())))];
    spawnWait = engine::Random::RangeF(MinValue, MaxValue);
    engine::GameObject::Instantiate(car.get(), transform()->position(), transform()->rotation());
    co_await engine::WaitForSeconds(spawnWait);
    co_await engine::WaitForSeconds(waveWait);
  }
}

void StreetCarScript::Update() {
  transform()->SetPosition(transform()->position() + transform()->up() * Speed * engine::Time::deltaTime());
}

void CarHorn::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsHorn || !other.CompareTag("Player")) return;
  IsHorn = true;
  const std::shared_ptr<engine::AudioClip>* horns[] = {&HornSound, &HornSound2, &HornSound3};
  // RangeI leaves out its upper bound, so the draw is 1 to 4: a 4 stays silent, yet still uses up
  // the car's one chance to honk.
  int draw = engine::Random::RangeI(1, 5);
  auto* source = GetComponent<engine::AudioSource>();
  if (draw <= 3 && source && *horns[draw - 1]) source->PlayOneShot(*horns[draw - 1]);
}

void CarRemover::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* car = other.gameObject();
  // The car's root: its horn trigger is a child.
  while (car && car->transform()->parent()) car = car->transform()->parent()->gameObject();
  // IsDestroying skips a car already on its way out when another of its colliders enters.
  if (car && car->GetComponent<StreetCarScript>() && !car->IsDestroying()) engine::Destroy(car);
}
