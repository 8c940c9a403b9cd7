#pragma once
// The process-wide cache of sprite atlas materials by name. A miss loads the material from the
// built-in resources under the bare name, or name + "_3gs" (the half-size atlas) while the
// sprite scale is exactly 0.5, and caches the result under the bare name, a failed load too, so
// that a missing material is logged once. The screens empty it before most scene changes.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

struct MaterialInfo {
  std::string name;                            // as requested
  std::shared_ptr<engine::Material> material;  // null when loading failed
};

class UIResourceMgr {
 public:
  static UIResourceMgr& GetInstance();

  // The first entry of that name, else a load whose result (even null) is appended.
  std::shared_ptr<engine::Material> GetMaterial(std::string_view name);
  // Loads without caching.
  std::shared_ptr<engine::Material> LoadUIMaterial(std::string_view name);
  // Drops the last entry of that name.
  void UnLoadMaterial(std::string_view name);
  // Empties the list, then lets the engine free every asset nothing references any more.
  // Quads still showing a material keep it alive until they let go of it.
  void UnloadAllUIMaterials();
  void PrintExistingMaterials() {}

  void LoadStartMenuUIMaterials();  // the arena start screen
  void LoadAllUIMaterials();        // the arena hub
  void LoadMapUIMaterials();        // the map screen
  void LoadAllGameUIMaterials();    // the in-battle HUD

  const std::vector<MaterialInfo>& Materials() const { return materialList; }
  // Empties the list without touching the engine's assets (tests).
  static void ResetForTests() { GetInstance().materialList.clear(); }

 private:
  UIResourceMgr() = default;
  void Preload(std::initializer_list<const char*> names);

  std::vector<MaterialInfo> materialList;
};
