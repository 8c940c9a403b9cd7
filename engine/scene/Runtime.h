#pragma once
// The running game: the clock, every scene object, the step lists, the scheduled calls and
// routines, the scene list and the frame loop. One runtime is current at a time; the static
// calls of game code (GameObject::Find, Time::time, SceneManager::LoadScene) go to it.
//
// Frame order: (1) subsystems begin the frame (input, host answers); (2) start phase;
// (3) fixed steps, each followed by the subsystems' fixed step (physics and its events) and
// the fixed-step waits; (4) frame step; (5) due delayed calls and routines; (6) late step;
// (7) GUI pass; (8) end of frame: end-of-frame waits, destruction, a requested scene load.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Routine.h"

namespace engine {

namespace detail {
struct Scheduled;
class Schedule;
}  // namespace detail

// An engine part that takes part in the frame (physics, input, audio, GUI, network). Each
// hook is called at its point of the frame, in the order the subsystems were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void BeginFrame() {}                // step 1
  virtual void FixedStep(float /*step*/) {}   // step 3, after the behaviours' fixed step
  virtual void AfterFrameStep() {}            // step 4, after the behaviours' frame step
  virtual void AfterLateStep() {}             // step 6
  virtual void BeforeGui() {}                 // step 7, around the behaviours' GUI pass
  virtual void AfterGui() {}
  virtual void EndFrame() {}                  // step 8, after destruction
  virtual void SceneUnloading() {}            // before a load destroys the old scene
  virtual void SceneLoaded() {}               // after the new scene is built and awoken
};

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  std::function<void()> build;  // authors the scene's objects
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime. With none, the error is logged and the program stops, unless a test
  // allowed a default one to be made on first use.
  static Runtime& Current();
  static bool HasCurrent();
  static void AllowDefaultForTests(bool allow);

  Clock& clock() { return clock_; }
  int frameRate() const { return fps_; }
  void SetFrameRate(int fps);

  // One frame of 1/fps seconds of real time.
  void Step();
  // Frames until `seconds` more of unscaled time have passed or the game quits; after each frame
  // `afterFrame`, when given, may end the run early by returning false.
  void RunFor(double seconds, const std::function<bool()>& afterFrame = {});
  // Sends OnApplicationQuit to every behaviour.
  void SendApplicationQuit();
  bool quitRequested() const { return Application::quitRequested(); }

  // Subsystems, made on first request and kept for the runtime's life.
  template <class S>
  S& Get();
  template <class S>
  S* Find() const;
  void AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem);

  // Scenes.
  int RegisterScene(std::string name, std::function<void()> build);  // returns the build index
  const std::vector<SceneInfo>& scenes() const { return scenes_; }
  const SceneInfo* FindScene(std::string_view name) const;
  // Requests a load at the end of this frame; false when the scene is unknown.
  bool RequestLoad(std::string_view name);
  bool RequestLoad(int buildIndex);
  // Loads at once (the program's first scene, tests).
  bool LoadNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  // From the start of a scene load until its objects are built and awoken, just before the
  // subsystems hear SceneLoaded.
  bool loadingScene() const { return loadingScene_; }
  int activeSceneIndex() const { return activeIndex_; }

  // Templates: object trees that are copied, never updated. A named template is authored by
  // its builder the first time it is asked for.
  void DefineTemplate(std::string name, std::function<void()> build);
  GameObject* GetTemplate(std::string_view name);
  // Authors a template now with the given builder; the builder's created root objects become
  // template roots, the first of which is returned.
  GameObject* BuildTemplate(const std::function<void()>& build);

  // While an authoring scope is open (scene and template building, instantiation), awaking
  // and enabling are held back, then run for all held objects in authoring order.
  class AuthoringScope {
   public:
    explicit AuthoringScope(Runtime& rt);
    ~AuthoringScope();
    AuthoringScope(const AuthoringScope&) = delete;
    AuthoringScope& operator=(const AuthoringScope&) = delete;

   private:
    Runtime& rt_;
  };

  // The main camera's object: the first active object tagged "MainCamera" that the camera
  // finder accepts (any such object when none is set).
  GameObject* MainCameraObject() const;
  void SetCameraTest(std::function<bool(const GameObject&)> isCamera) { isCamera_ = std::move(isCamera); }

  // Live objects in scene order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const;

  // ---- used by GameObject, Component and Behaviour ----
  GameObject* NewObject(std::string name, Transform* parent);
  void OnAttached(Component& c, uint8_t steps);
  void OnActiveChanged(GameObject& root);
  void OnEnabledChanged(Behaviour& b);
  void Destroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void KeepAlive(Object* object);
  GameObject* Clone(const GameObject* original, Transform* parent);

  void Invoke(Behaviour& owner, std::string_view method, float delay, float period);
  void CancelInvoke(Behaviour& owner, std::string_view method, bool all);
  bool IsInvoking(const Behaviour& owner, std::string_view method, bool any) const;
  Coroutine StartRoutine(Behaviour& owner, Routine routine, std::string_view name = {});
  void StopRoutine(Behaviour& owner, uint64_t id);
  void StopRoutines(Behaviour& owner, std::string_view name, bool all);
  bool RoutineRunning(uint64_t id) const;

  // Every component of the object that declares the method; false when none did.
  bool Deliver(GameObject& target, std::string_view method, const std::any& arg);

 private:
  using Scheduled = detail::Scheduled;
  void StartPhase();
  void FixedPhase();
  void RunScheduled(int pass);
  void EndOfFrame();
  void ProcessDestroyQueue();
  void FinishDestroy(GameObject& go);
  void FinishDestroy(Component& c);
  void DoLoad(const SceneInfo& scene);
  void Awaken(GameObject& go);
  void SetActiveState(GameObject& go, bool parentActive);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void Unlist(Behaviour& b);
  void RefreshSteps(Behaviour& b);
  void Resume(Scheduled& entry);
  void FileWait(Scheduled& entry);
  void KillRoutinesOf(Behaviour& owner);
  void Compact();

  Clock clock_;
  int fps_ = 60;
  // Both clocks are derived from frames counted since the last rate change, so that they read
  // exactly (frame 300 at 60 fps is 5 s, not a sum of 300 rounded steps).
  int64_t rateFrame_ = 0;
  double rateUnscaled_ = 0;
  double rateScaled_ = 0;
  double scaledFrames_ = 0;  // frames of scaled time since then
  double accumulator_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::unordered_map<std::string, std::function<void()>> templateBuilders_;
  std::unordered_map<std::string, GameObject*> namedTemplates_;
  int authoringDepth_ = 0;
  int templateDepth_ = 0;
  std::vector<GameObject*> templateRoots_;
  std::vector<Ref<GameObject>> heldObjects_;

  // Behaviours of each step (update, fixed, late, GUI) in creation order: `run` holds the
  // behaviour where it runs now and null where it does not, a dense array of pointers that the
  // loop reads as a plain loop of virtual calls would; `listed` holds every listed behaviour.
  struct StepList {
    std::vector<Behaviour*> run;
    std::vector<Behaviour*> listed;
  };
  StepList lists_[4];
  bool listsDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStart_;

  std::unique_ptr<detail::Schedule> schedule_;
  int passDepth_ = 0;  // passes and message deliveries under way: nothing is freed meanwhile
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed, freed at the end of the frame

  std::vector<SceneInfo> scenes_;
  std::string activeScene_;
  int activeIndex_ = -1;
  bool loadingScene_ = false;
  int pendingLoad_ = -1;

  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, Subsystem*> subsystemByType_;
  std::function<bool(const GameObject&)> isCamera_;
  uint64_t nextSerial_ = 1;
  Runtime* previous_ = nullptr;
};

template <class S>
S& Runtime::Get() {
  if (S* s = Find<S>()) return *s;
  auto made = std::make_unique<S>();
  S* raw = made.get();
  AddSubsystem(typeid(S), std::move(made));
  return *raw;
}

template <class S>
S* Runtime::Find() const {
  auto it = subsystemByType_.find(typeid(S));
  return it == subsystemByType_.end() ? nullptr : static_cast<S*>(it->second);
}

// Scene loading as game code calls it; loads take effect at the end of the frame.
class SceneManager {
 public:
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static void ReloadActiveScene();
  static const std::string& GetActiveSceneName();
  static int GetActiveSceneBuildIndex();
  static int sceneCountInBuildSettings();
};

// Shorthands matching the way game code reads.
inline void Destroy(Object* object, float delay = 0) { Object::Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { Object::DestroyImmediate(object); }
inline void DontDestroyOnLoad(Object* object) { Object::DontDestroyOnLoad(object); }

}  // namespace engine
