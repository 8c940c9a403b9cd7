/*
 * Joins the open shop window and the stored purchases in one event. What the window shows comes
 * from the two shop components, and both must be set before anything is traced. Ownership and
 * choice are read from the preferences, so they are reported even with both windows closed.
 */
#include "content/survival/ShopProbe.h"

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/NewShop_Qel.h"
#include "survival/manage/Shop_Guns.h"

namespace content {
namespace {

// Puts a comma only between names: adding "A" to an empty list gives "A", and adding "B" then
// gives "A,B".
void Add(std::string& list, const std::string& name) { list += (list.empty() ? "" : ",") + name; }

}  // namespace

void ShopProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  Shop_Guns* guns = GunShop.get();
  NewShop_Qel* skins = SkinShop.get();
  if (!guns || !skins) return;
  using engine::Prefs;
  std::string page, shown, owned, worn;
  bool inUse = false;
  // The guns window is asked first and wins if both are active. With neither open, page and shown
  // stay empty and inUse stays false.
  if (guns->isActiveAndEnabled()) {
    page = "guns";
    shown = guns->Nome ? guns->Nome->text : "";
    inUse = guns->UsingIcom && guns->UsingIcom->activeSelf();
  } else if (skins->isActiveAndEnabled()) {
    page = "skins";
    shown = skins->NomeLoja ? skins->NomeLoja->text : "";
    inUse = skins->UsingIcon && skins->UsingIcon->activeSelf();
  }
  for (const Rifles& gun : guns->ListaRifles)
    if (Prefs::GetInt(gun.RifleName, 0) == 1) Add(owned, gun.RifleName);
  // This list holds the skins owned, a stored 1 under the skin's name; the one chosen is the
  // separate "SKIN" preference below.
  for (const Skins& skin : skins->ListaSkin)
    if (Prefs::GetInt(skin.SkinName, 0) == 1) Add(worn, skin.SkinName);
  const int gold = Prefs::GetInt("Gold", 0);
  const std::string gun = Prefs::GetString("GUNNAME", "");
  const std::string skin = Prefs::GetString("SKIN", "");
  trace_.Emit(engine::TraceEvent("shop")
                  .Str("page", page)
                  .Int("gold", gold)
                  .Str("guns", owned)
                  .Str("skins", worn)
                  .Str("gun", gun)
                  .Str("skin", skin)
                  .Str("shown", shown)
                  .Bool("inuse", inUse));
}

}  // namespace content
