#pragma once
// The host bridge of the splash, every arena scene and every party scene, on the main camera.
// Callers take the Service component of the main camera; a scene without one cannot ask the
// host for anything. The pending orders are statics, so an answer that arrives after a scene
// change is granted by the bridge of the new scene.
#include <functional>
#include <utility>

#include "engine/scene/Object.h"
#include "services/HostBridge.h"

class Service : public HostBridge<Service> {
 public:
  // The bridge created last; empty once it is gone.
  static inline engine::Ref<Service> instance;

  // The Service of the main camera's object, or null.
  static Service* OfMainCamera();

  // Start-up: the record flags, "Lname" (when absent) = this object's name, `instance`, and
  // unless InEditor the host queries "get_Show_Video_Button" then "get_Show_Cm_Button".
  void Awake() override;

  void CallShowPhoneShake(int amount);  // "show_Phone_Vibrator"(amount)
  // "MapUI": back to the start scene of the UI type; the start scenes: "gameExit"; elsewhere
  // nothing.
  void GameExit();
  // The arena revive without counting it: heal, hide the revive panel, time scale 1.
  void LL();

  // The arena revive, which the arena registers: video 4 runs it counted, LL uncounted.
  using ReviveGrant = std::function<void(bool counted)>;
  static void SetReviveGrant(ReviveGrant grant) { reviveGrant_ = std::move(grant); }

 protected:
  void GrantVideo(int code) override;
  void GrantComment(int order) override;

 private:
  void Revive(bool count);

  static inline ReviveGrant reviveGrant_;
};
