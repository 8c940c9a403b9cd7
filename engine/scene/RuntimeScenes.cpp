/*
 * Copies object trees, builds templates, and registers and loads scenes. Template and scene
 * builders are plain callbacks: each runs once its surroundings are set up, and the roots it added
 * are then handed to one process-wide authored hook. Requested loads merely record a build index
 * in pendingLoad_, while LoadNow goes straight into DoLoad, which tears down the old scene, runs
 * the builder and notifies the subsystems in that order. The SceneManager functions forward to the
 * current Runtime.
 */
#include <functional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/AuthoredHook.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// The function-local static is constructed on first use, so a hook can be set even while other
// globals are still being initialised.
AuthoredHook& TheAuthoredHook() {
  static AuthoredHook hook;
  return hook;
}
}  // namespace

void SetAuthoredHook(AuthoredHook hook) { TheAuthoredHook() = std::move(hook); }

void RunAuthoredHook(const std::vector<GameObject*>& roots, bool isTemplate) {
  // With no hook set the condition is false and the roots are left as built.
  if (AuthoredHook& hook = TheAuthoredHook()) hook(roots, isTemplate);
}

// ---- instantiation ------------------------------------------------------------------------

GameObject* Runtime::Clone(const GameObject* original, Transform* parent) {
  AuthoringScope scope(*this);
  // Maps each original object, transform and component to its copy. It is complete only when the
  // whole tree has been copied, so references are translated after copyTree returns.
  std::unordered_map<Object*, Object*> map;
  GameObject* root = nullptr;
  {
    RefRemap remap;
    std::function<GameObject*(const GameObject*, Transform*)> copyTree = [&](const GameObject* from, Transform* under) {
      GameObject* go = NewObject(from->name, under);
      go->tag = from->tag;
      go->layer = from->layer;
      go->activeSelf_ = from->activeSelf_;
      // The parent's flag is read here, so a parent has to be finished before its children; the
      // recursion at the end of copyTree keeps that order.
      go->activeInHierarchy_ = !go->template_ && go->activeSelf_ &&
                               (!under || under->gameObject()->activeInHierarchy_);
      Transform* t = go->transform_;
      t->localPosition_ = from->transform_->localPosition_;
      t->localRotation_ = from->transform_->localRotation_;
      t->localScale_ = from->transform_->localScale_;
      t->Changed();
      map[const_cast<GameObject*>(from)] = go;
      map[from->transform_] = t;
      // Starts at 1 because NewObject has already given the copy its transform, whose values were
      // copied by hand above.
      for (size_t i = 1; i < from->components_.size(); ++i) {
        const Component* c = from->components_[i].get();
        // A component without a clone function is left out silently; one whose clone function
        // returns null is left out with an error.
        if (!c->clone_) continue;
        std::unique_ptr<Component> copy = c->clone_(*c);
        if (!copy) {
          Debug::LogError("a component of " + from->name + " cannot be copied; the copy goes without it");
          continue;
        }
        uint8_t steps = 0;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) steps = b->steps_;
        // The address is recorded before Attach, since the move leaves copy empty.
        map[const_cast<Component*>(c)] = copy.get();
        go->Attach(std::move(copy), steps);
      }
      for (Transform* child : from->transform_->children_) copyTree(child->gameObject(), t);
      return go;
    };
    root = copyTree(original, parent);
    // References to objects outside the copied tree are not in the map and get null as the answer
    // here.
    remap.Apply([&](Object* o) -> Object* {
      auto it = map.find(o);
      return it == map.end() ? nullptr : it->second;
    });
  }
  // Only the root is renamed. A copy of "Crate" becomes "Crate(Clone)", and a copy of that copy
  // "Crate(Clone)(Clone)".
  root->name += "(Clone)";
  return root;
}

// Returns the first match in objects_ order. Without an isCamera_ test the tag and the active
// state are enough.
GameObject* Runtime::MainCameraObject() const {
  for (auto& go : objects_)
    if (go && go->activeInHierarchy_ && go->tag == "MainCamera" && (!isCamera_ || isCamera_(*go))) return go.get();
  return nullptr;
}

// ---- templates ----------------------------------------------------------------------------

void Runtime::DefineTemplate(std::string name, std::function<void()> build) {
  // A second definition under the same name replaces the builder, but a template already built
  // from the old one stays in namedTemplates_ and is still returned.
  templateBuilders_[std::move(name)] = std::move(build);
}

GameObject* Runtime::GetTemplate(std::string_view name) {
  std::string key(name);
  // Each name is built on first request and shared afterwards. A builder that made no root is
  // remembered as null too, so it is not run again.
  if (auto it = namedTemplates_.find(key); it != namedTemplates_.end()) return it->second;
  auto builder = templateBuilders_.find(key);
  if (builder == templateBuilders_.end()) {
    Debug::LogError("no template named " + key);
    return nullptr;
  }
  GameObject* root = BuildTemplate(builder->second);
  namedTemplates_[key] = root;
  return root;
}

GameObject* Runtime::BuildTemplate(const std::function<void()>& build) {
  // New roots are told apart by position: with 3 roots before and 5 after, the hook gets numbers 3
  // and 4, and number 3 is returned.
  size_t before = templateRoots_.size();
  // A counter instead of a flag, so a build nested in another does not end the outer one. It stays
  // raised until the hook has run.
  templateDepth_++;
  build();
  if (templateRoots_.size() > before)
    RunAuthoredHook(std::vector<GameObject*>(templateRoots_.begin() + static_cast<std::ptrdiff_t>(before), templateRoots_.end()),
                    true);
  templateDepth_--;
  return templateRoots_.size() > before ? templateRoots_[before] : nullptr;
}

// ---- scenes -------------------------------------------------------------------------------

int Runtime::RegisterScene(std::string name, std::function<void()> build) {
  for (auto& s : scenes_)
    if (s.name == name) {
      // Registering a known name swaps the builder and keeps the index, so a pending load of that
      // index still fits.
      s.build = std::move(build);
      return s.buildIndex;
    }
  // The index is the position in scenes_, which the range check in RequestLoad relies on.
  int index = static_cast<int>(scenes_.size());
  scenes_.push_back({std::move(name), index, std::move(build)});
  return index;
}

// The result points into scenes_, so do not hold it across a RegisterScene call.
const SceneInfo* Runtime::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Runtime::RequestLoad(std::string_view name) {
  const SceneInfo* s = FindScene(name);
  if (!s) {
    Debug::LogError("scene " + std::string(name) + " is not in the build list");
    return false;
  }
  // Nothing is unloaded here, so calling code goes on in the old scene. A later request overwrites
  // an earlier one.
  pendingLoad_ = s->buildIndex;
  return true;
}

bool Runtime::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
    Debug::LogError("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  pendingLoad_ = buildIndex;
  return true;
}

bool Runtime::LoadNow(std::string_view name) {
  const SceneInfo* s = FindScene(name);
  if (!s) {
    Debug::LogError("scene " + std::string(name) + " is not in the build list");
    return false;
  }
  DoLoad(*s);
  return true;
}

void Runtime::DoLoad(const SceneInfo& sceneRef) {
  SceneInfo scene = sceneRef;  // the builder may register scenes
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneUnloading();
  // The roots are gathered as Refs before anything is destroyed, because destroying one may take
  // others with it; those are skipped below.
  std::vector<Ref<GameObject>> roots;
  for (auto& go : objects_)
    if (go && !go->transform_->parent_ && !go->persistent_) roots.emplace_back(go.get());
  for (auto& r : roots)
    if (r) FinishDestroy(*r);
  ProcessDestroyQueue();
  activeScene_ = scene.name;
  activeIndex_ = scene.buildIndex;
  Trace::Emit(TraceEvent("scene").Str("name", scene.name).Int("index", scene.buildIndex));
  loadingScene_ = true;
  {
    AuthoringScope authoring(*this);
    // Objects of the new scene are recognised by their position from here on, so objects_ must not
    // be compacted until the loop below has run; Compact therefore comes last.
    const size_t before = objects_.size();
    if (scene.build) scene.build();
    std::vector<GameObject*> authored;
    for (size_t i = before; i < objects_.size(); ++i)
      if (GameObject* go = objects_[i].get(); go && !go->transform()->parent()) authored.push_back(go);
    RunAuthoredHook(authored, false);
  }
  loadingScene_ = false;
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneLoaded();
  Compact();
}

// ---- scene manager ------------------------------------------------------------------------

void SceneManager::LoadScene(std::string_view name) { Runtime::Current().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Runtime::Current().RequestLoad(buildIndex); }
void SceneManager::ReloadActiveScene() { Runtime::Current().RequestLoad(Runtime::Current().activeSceneIndex()); }
const std::string& SceneManager::GetActiveSceneName() { return Runtime::Current().activeSceneName(); }
int SceneManager::GetActiveSceneBuildIndex() { return Runtime::Current().activeSceneIndex(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Runtime::Current().scenes().size()); }

}  // namespace engine
