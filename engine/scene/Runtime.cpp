/*
 * Keeps one runtime current and drives its frames. Constructing a runtime makes it current and
 * destroying it restores the one before, so nested runtimes must end in reverse order. Step sets
 * the clock from counted frames, then runs the subsystem hooks and the behaviours found in the
 * `run` lists. Destroyed objects and behaviours leave null slots there, which Compact closes at
 * the end of the frame before it frees the graveyard.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/detail/Schedule.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
std::unique_ptr<Runtime> gDefault;
bool gDefaultAllowed = false;

// Indices into lists_. Bit 1 << k of a behaviour's steps mask selects list k, so a mask of 5 puts
// it in the frame and late lists.
constexpr int kUpdate = 0, kFixed = 1, kLate = 2, kGui = 3;

}  // namespace

// ---- life of the runtime ------------------------------------------------------------------

Runtime::Runtime() : schedule_(std::make_unique<detail::Schedule>()), previous_(gCurrent) {
  detail::SceneChanged();
  gCurrent = this;
  Application::ClearQuit();
  Time::SetCurrent(&clock_);
}

Runtime::~Runtime() {
  detail::SceneChanged();
  // Routines first, so no frame outlives its behaviour; then the objects, with their disable
  // and destroy steps, while the subsystems they talk to still exist.
  for (auto& s : schedule_->entries())
    if (s->handle && !s->running) s->handle.destroy(), s->handle = {};
  schedule_->Clear();
  // Starts from roots only, as FinishDestroy takes their children along. The size is read anew
  // each round because destroy steps can add objects.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* go = objects_[i].get(); go && !go->transform_->parent()) FinishDestroy(*go);
  ProcessDestroyQueue();
  objects_.clear();
  templates_.clear();
  graveyard_.clear();
  for (auto it = subsystems_.rbegin(); it != subsystems_.rend(); ++it) it->reset();
  subsystems_.clear();
  if (gCurrent == this) {
    gCurrent = previous_;
    Time::SetCurrent(gCurrent ? &gCurrent->clock_ : nullptr);
  }
  detail::SceneChanged();
}

Runtime& Runtime::Current() {
  if (!gCurrent) {
    if (!gDefaultAllowed) {
      // Game code reached the engine before the program (or the test) made its runtime: going
      // on with one made here would hide the fault behind a scene nobody loads.
      Debug::LogError("no runtime: create one before calling into the engine");
      std::abort();
    }
    gDefault = std::make_unique<Runtime>();
  }
  return *gCurrent;
}

void Runtime::AllowDefaultForTests(bool allow) { gDefaultAllowed = allow; }

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

void Runtime::SetFrameRate(int fps) {
  if (fps <= 0) {
    Debug::LogWarning("frame rate must be positive; kept at " + std::to_string(fps_));
    return;
  }
  // Time so far becomes the new base and frames count from here, so neither clock jumps. After 300
  // frames at 60 fps from zero the base is 5 s, and the first frame at 30 fps reads 5 + 1/30.
  rateFrame_ = clock_.frameCount;
  rateUnscaled_ = clock_.unscaledTime;
  rateScaled_ = clock_.time;
  scaledFrames_ = 0;
  fps_ = fps;
}

void Runtime::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
  subsystemByType_[type] = subsystem.get();
  subsystems_.push_back(std::move(subsystem));
}

// ---- the frame ----------------------------------------------------------------------------

void Runtime::Step() {
  clock_.frameCount++;
  float dt = 1.0f / static_cast<float>(fps_);
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime = rateUnscaled_ + (clock_.frameCount - rateFrame_) / static_cast<double>(fps_);
  clock_.deltaTime = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  // The same cap as on deltaTime, as a fraction of a frame, so that time need not be a sum of
  // rounded steps. With a maximum of 0.05 s at 10 fps, a frame counts as 0.5 and adds 0.05 s at
  // time scale 1.
  double share = std::min(1.0, static_cast<double>(clock_.maximumDeltaTime) * fps_);
  scaledFrames_ += share * static_cast<double>(clock_.timeScale);
  clock_.time = rateScaled_ + scaledFrames_ / fps_;

  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->BeginFrame();
  StartPhase();
  FixedPhase();

  // The size is read each round because an Update may attach behaviours; their slots start null,
  // so they are passed over until StartPhase has started them.
  for (size_t i = 0; i < lists_[kUpdate].run.size(); ++i)
    if (Behaviour* b = lists_[kUpdate].run[i]) b->Update();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterFrameStep();

  RunScheduled(0);

  for (size_t i = 0; i < lists_[kLate].run.size(); ++i)
    if (Behaviour* b = lists_[kLate].run[i]) b->LateUpdate();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterLateStep();

  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->BeforeGui();
  for (size_t i = 0; i < lists_[kGui].run.size(); ++i)
    if (Behaviour* b = lists_[kGui].run[i]) b->OnGUI();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterGui();

  EndOfFrame();
}

void Runtime::RunFor(double seconds, const std::function<bool()>& afterFrame) {
  // The small margin keeps rounding from adding a frame: from time 0, half a second at 60 fps ends
  // after 30 frames, not 31.
  double end = clock_.unscaledTime + seconds - 1e-9;
  while (clock_.unscaledTime < end && !Application::quitRequested()) {
    Step();
    if (afterFrame && !afterFrame()) break;
  }
}

void Runtime::SendApplicationQuit() {
  for (auto& go : objects_) {
    if (!go) continue;
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get()); b && b->awoken_) b->OnApplicationQuit();
  }
}

void Runtime::StartPhase() {
  while (!pendingStart_.empty()) {
    // Start may enable further behaviours; they gather in the emptied queue and the outer loop
    // starts them in this same frame.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      return (a ? a->serial_ : 0) < (b ? b->serial_ : 0);
    });
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared even when the start is skipped, so that a later EnableBehaviour can queue it
      // again.
      b->startQueued_ = false;
      if (b->started_ || !b->activeAndEnabled_) continue;
      b->started_ = true;
      RefreshSteps(*b);
      b->Start();
    }
  }
}

void Runtime::FixedPhase() {
  float step = clock_.fixedDeltaTime;
  accumulator_ += clock_.deltaTime;
  // The remainder carries over: with a step of 0.02 and a delta of 0.05, two steps run and 0.01
  // stays. The tolerance admits a step that is short only by rounding, which can leave a tiny
  // negative rest, cleared below.
  while (accumulator_ + 1e-7 >= step) {
    accumulator_ -= step;
    clock_.fixedTime += step;
    clock_.inFixedStep = true;
    for (size_t i = 0; i < lists_[kFixed].run.size(); ++i)
      if (Behaviour* b = lists_[kFixed].run[i]) b->FixedUpdate();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(step);
    clock_.inFixedStep = false;
    RunScheduled(1);
  }
  if (accumulator_ < 0) accumulator_ = 0;
}

void Runtime::EndOfFrame() {
  RunScheduled(2);
  ProcessDestroyQueue();
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    pendingLoad_ = -1;
    DoLoad(scenes_[index]);
  }
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndFrame();
  Compact();
}

void Runtime::Compact() {
  if (listsDirty_) {
    for (int k = 0; k < 4; ++k) {
      StepList& list = lists_[k];
      size_t out = 0;
      for (size_t i = 0; i < list.listed.size(); ++i)
        if (Behaviour* b = list.listed[i]) {
          // Both arrays share one slot number, so they must shrink together: with {A, null, C}
          // listed, C moves from slot 2 to slot 1 in each.
          b->slots_[k] = static_cast<int>(out);
          list.run[out] = list.run[i];
          list.listed[out++] = b;
        }
      list.run.resize(out);
      list.listed.resize(out);
    }
    for (auto* list : {&objects_, &templates_}) {
      std::erase_if(*list, [](auto& p) { return !p; });
      for (size_t i = 0; i < list->size(); ++i) (*list)[i]->index_ = i;
    }
    listsDirty_ = false;
  }
  // Nothing is freed under a pass or a delivery that still holds it (a scene loaded at once from
  // a routine or a message).
  if (passDepth_ > 0) return;
  schedule_->Sweep();
  // Objects freed here may free more (a component's destructor); take the list first.
  auto dead = std::move(graveyard_);
  graveyard_.clear();
  dead.clear();
}

}  // namespace engine
