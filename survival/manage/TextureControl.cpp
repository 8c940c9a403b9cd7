/*
 * Chooses between two textures for each of three shared materials, once at Start, from one stored
 * flag per character. A flag other than 1 gives the default look, and a missing material is
 * skipped.
 */
#include "survival/manage/TextureControl.h"

#include "engine/prefs/Prefs.h"

void TextureControl::Start() {
  struct Look {
    engine::Material* material;
    const char* key;
    const std::shared_ptr<engine::Texture>& bought;
    const std::shared_ptr<engine::Texture>& plain;
  };
  const Look looks[] = {{FarmMaterial.get(), "Farm", SkinFarm, SkinFarm0},
                        {MedMaterial.get(), "Medic", SkinMed, SkinMed0},
                        {SoldMaterial.get(), "Soldier", SkinSold, SkinSold0}};
  for (const Look& look : looks)
    if (look.material) look.material->mainTexture = engine::Prefs::GetInt(look.key, 0) == 1 ? look.bought : look.plain;
}
