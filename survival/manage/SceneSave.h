#pragma once
// The objects players placed in a scene, kept in the preference store per scene name: the item
// ids, unique ids, positions and rotations of every placed object, saved by the host every
// SaveInterval seconds and placed again when the scene starts on the host.
//
// Keys: scene + "OBJID" (ids, each followed by ","), scene + "OBJUID" (unique ids, each
// followed by ","), scene + "OBJPOS" (x,y,z each followed by "|"), scene + "OBJROT" (x,y,z,w each
// followed by "|"). An entry that cannot be read back as written (an id the catalogue cannot
// place, a position or rotation that is not a set of finite numbers, a unique id already placed)
// is skipped with a warning and the others are placed.
#include <string>

#include "engine/net/NetworkBehaviour.h"

class SceneSave : public engine::NetworkBehaviour {
 public:
  bool AutoSave = true;
  float SaveInterval = 3;  // seconds
  bool ClearEveryplay = false;
  float timeTemp = 0;  // time of the last save

  // Host only: stores every placed object of the scene, in scene order.
  void SaveObjectPlacing();
  // Host only: places the stored objects again through the item catalogue.
  void LoadObjectPlacing();
  // Forgets the scene's placed objects (their unique ids stay stored).
  void ClearObjectPlacing();

  // The keys of the active scene.
  static std::string Key(const char* what);

  void Start() override;
  void OnStartClient() override;
  void Update() override;
};
