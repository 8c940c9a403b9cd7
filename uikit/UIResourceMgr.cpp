#include "uikit/UIResourceMgr.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "uikit/ResolutionConstant.h"

UIResourceMgr& UIResourceMgr::GetInstance() {
  static UIResourceMgr instance;
  return instance;
}

std::shared_ptr<engine::Material> UIResourceMgr::GetMaterial(std::string_view name) {
  for (const MaterialInfo& info : materialList)
    if (info.name == name) return info.material;
  auto material = LoadUIMaterial(name);
  materialList.push_back({std::string(name), material});
  return material;
}

std::shared_ptr<engine::Material> UIResourceMgr::LoadUIMaterial(std::string_view name) {
  std::string path(name);
  if (ResolutionConstant::R == 0.5f) path += "_3gs";
  auto material = engine::Resources::LoadMaterial(path);
  if (!material) {
    engine::Debug::LogWarning("load material error: " + path);
    return nullptr;
  }
  // The engine loads the main texture together with the material, so it is ready now rather
  // than at the first draw.
  engine::Debug::Log("UI       " + std::string(name) + "   Resource  Loaded.");
  return material;
}

void UIResourceMgr::UnLoadMaterial(std::string_view name) {
  for (size_t i = materialList.size(); i-- > 0;) {
    if (materialList[i].name != name) continue;
    materialList[i].material.reset();
    materialList.erase(materialList.begin() + static_cast<std::ptrdiff_t>(i));
    engine::Debug::Log("UnLoad UI Resource:" + std::string(name));
    return;
  }
  engine::Debug::LogWarning("Unload material error: " + std::string(name));
}

void UIResourceMgr::UnloadAllUIMaterials() {
  materialList.clear();
  engine::Resources::UnloadUnused();
}

void UIResourceMgr::Preload(std::initializer_list<const char*> names) {
  for (const char* name : names) GetMaterial(name);
  PrintExistingMaterials();
}

void UIResourceMgr::LoadStartMenuUIMaterials() { Preload({"StartMenu", "Dialog", "Buttons"}); }

void UIResourceMgr::LoadAllUIMaterials() {
  Preload(
      {"ArenaMenu", "Buttons", "ShopUI", "Weapons", "Weapons2", "Weapons3", "Avatar", "Dialog"});
}

void UIResourceMgr::LoadMapUIMaterials() { Preload({"ShopUI", "Buttons", "Map", "ArenaMenu"}); }

void UIResourceMgr::LoadAllGameUIMaterials() { Preload({"GameUI", "Buttons"}); }
