#pragma once
// A state-machine animator as data: parameters, the current state of each layer of its
// controller and its normalised time, state behaviours, and the inverse-kinematics pass.
//
// Every frame after the frame step (after the Animations) the animator evaluates: a pending
// Play is applied, a layer not yet started enters its default state, states advance by
// deltaTime x speed x the state's speed, and the first transition whose conditions hold (any-
// state ones first) is taken, consuming the triggers it tests. Then OnAnimatorIK(int layer) is
// sent to this object's components that declare it by name (for each layer with ikPass, or
// layer 0 without a controller); bone rotations may only be set during that call. The events
// of the states whose time passed theirs are sent after the transitions, in time order (an
// event at time 0 of a state entered in this evaluation included).
//
// Parameters: with a controller, only its parameters exist (others are warned about and
// ignored); without one, a parameter is made by the first Set of it, so code that drives an
// animator with no authored controller still runs and can be read back.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class HumanBodyBones {
  Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine,
  Chest, UpperChest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm,
  LeftLowerArm, RightLowerArm, LeftHand, RightHand, LeftToes, RightToes, LeftEye, RightEye, Jaw,
  LastBone
};
// The default name of the bone's transform: the enumerator's name ("LeftUpperArm").
const char* DefaultBoneName(HumanBodyBones bone);

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  int layer = 0;
  float normalizedTime = 0;  // grows past 1 as the state keeps running
  float length = 0;
  float speed = 1;
  bool loop = false;
  int shortNameHash = 0;

  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
  bool IsTag(std::string_view t) const { return !tag.empty() && tag == t; }
};

// UnscaledTime keeps an animator running while the game is paused (timeScale 0).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool applyRootMotion = false;
  // Bone transform names by bone, over the defaults (see DefaultBoneName).
  std::map<HumanBodyBones, std::string> boneNames;

  // Parameters. A Get of a missing parameter reads 0 / false.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // Switches the layer (-1: the first layer that has the state) to the state at the next
  // evaluation, at the given normalised time. A missing state is warned about.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  // As Play, fading over `duration` seconds.
  void CrossFade(std::string_view stateName, float duration, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int layerCount() const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // Back to the default states on the next evaluation; parameters stay.
  void Rebind();

  // The first state behaviour of type T on any state (this animator's own copy), made when
  // the animator first evaluates or is asked.
  template <class T>
  T* GetBehaviour();

  // Inverse kinematics, valid during OnAnimatorIK only (logged and ignored elsewhere). A bone
  // rotation is applied to the bone's transform as its local rotation.
  void SetBoneLocalRotation(HumanBodyBones bone, const Quaternion& rotation);
  // The descendant transform named as the bone, or null.
  Transform* GetBoneTransform(HumanBodyBones bone) const;
  void SetLookAtPosition(const Vector3& p);
  void SetLookAtWeight(float weight);
  void SetIKPosition(AvatarIKGoal goal, const Vector3& p);
  void SetIKPositionWeight(AvatarIKGoal goal, float w);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& q);
  void SetIKRotationWeight(AvatarIKGoal goal, float w);
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik_.goals[static_cast<int>(goal)].position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return ik_.goals[static_cast<int>(goal)].rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_.goals[static_cast<int>(goal)].positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return ik_.goals[static_cast<int>(goal)].rotationWeight; }
  Vector3 lookAtPosition() const { return ik_.lookAt; }
  float lookAtWeight() const { return ik_.lookAtWeight; }
  // The rotations set in the last IK pass, by bone.
  const std::map<HumanBodyBones, Quaternion>& boneLocalRotations() const { return ik_.bones; }

  static int StringToHash(std::string_view name);

  // One evaluation over dt seconds of game time; the animation system calls it.
  void Evaluate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int current = -1;  // state index; -1 before the layer starts
    float time = 0;    // seconds into the current state
    int next = -1;     // destination of a running transition
    float nextTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
    bool currentFresh = false;  // entered since the last advance: an event at its start time is due
    bool nextFresh = false;
  };
  struct Passed {
    int state = -1;
    float from = 0, to = 0;
    bool includeFrom = false;
  };
  struct Pending {
    int layer;
    int state;
    float normalizedTime;
    float duration;
  };
  // Run state, not copied: a copy of the object starts its state machine afresh.
  struct Run {
    const AnimatorController* bound = nullptr;
    std::vector<LayerRun> layers;
    std::vector<Pending> pending;
    // behaviours[layer][state]: this animator's own copies.
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours;
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) { return *this; }
  };
  struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  struct IK {
    bool inPass = false;
    std::map<HumanBodyBones, Quaternion> bones;
    IKGoal goals[4];
    Vector3 lookAt;
    float lookAtWeight = 0;
  };

  void Bind();  // (re)builds the run state and parameters for the controller
  Param* FindParam(std::string_view name, AnimatorControllerParameterType type, bool creating, const char* op);
  const Param* FindParam(std::string_view name) const;
  bool Holds(const AnimatorStateTransition& t, float prevNorm, float norm, bool loop) const;
  void Consume(const AnimatorStateTransition& t);
  AnimatorStateInfo Info(int layer, int state, float time) const;
  void Enter(int layer, int state);
  void Exit(int layer, int state, float time);
  void Switch(int layer, int state, float time, float duration);
  int FindStateIndex(int layer, std::string_view name) const;
  // Sends the events of the state whose times lie in the passed span; false when that ended
  // this animator or changed its controller.
  bool FireStateEvents(int layer, const Passed& passed);
  bool Alive(const Ref<Animator>& self) const { return static_cast<bool>(self); }

  std::map<std::string, Param, std::less<>> params_;
  Run run_;
  IK ik_;
};

template <class T>
T* Animator::GetBehaviour() {
  Bind();
  for (auto& layer : run_.behaviours)
    for (auto& state : layer)
      for (auto& b : state)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
  return nullptr;
}

}  // namespace engine
