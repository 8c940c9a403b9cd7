/*
 * Pages through ListaRifles, shows the gun at position ID, and buys or chooses it. The preference
 * store keeps an owned gun as 1 under its name, the balance under "Gold" and the choice under
 * "GUN" and "GUNNAME". Start copies the owned flags into the list, which ShowGun and Action then
 * read. Action chooses an owned gun and sends any other through Buy to Purchase.
 */
#include "survival/manage/Shop_Guns.h"

#include "engine/prefs/Prefs.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "services/ShowGold.h"
#include "survival/world/FPSWeaponEquipment.h"

namespace {
constexpr const char* kUse = "使用";
constexpr const char* kGet = "获取";

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
// A maximum of 0 gives an empty bar instead of a division by zero.
float Ratio(float value, float full) { return full != 0 ? value / full : 0; }
}  // namespace

void Shop_Guns::Start() {
  cont = 0;
  const int chosen = engine::Prefs::GetInt("GUN", 0);
  // Asked separately because the default 0 could also be a real ItemIndex.
  const bool hasChoice = engine::Prefs::HasKey("GUN");
  for (Rifles& gun : ListaRifles) {
    if (FPSWeaponEquipment* weapon = gun.ItemData.get()) {
      gun.Dano = weapon->Damage;
      gun.FireRate = weapon->FireRate;
    }
    // Only ever switches the flag on, so a gun marked as owned in the scene stays owned without a
    // stored flag.
    if (engine::Prefs::GetInt(gun.RifleName, 0) == 1) gun.HasRifle = true;
    if (hasChoice && gun.ItemIndex == chosen) {
      // ID is a position in the list, while "GUN" stores an ItemIndex: if the third gun has
      // ItemIndex 7 and "GUN" is 7, ID becomes 2.
      ID = cont;
      if (Icon) Icon->sprite = gun.Icon;
      SetText(Nome, gun.RifleName);
      Show(OuroImage, false);
      Show(UsingIcom, true);
      SetText(ActionText, kUse);
      Show(ActionObject, false);
      ShowBars(gun);
    }
    ++cont;
  }
}

void Shop_Guns::ShowBars(const Rifles& gun) {
  if (Dano) Dano->SetFillAmount(Ratio(static_cast<float>(gun.Dano), static_cast<float>(Danomax)));
  if (FireRate) FireRate->SetFillAmount(Ratio(gun.FireRate, static_cast<float>(FireRateMax)));
}

void Shop_Guns::Direita() {
  if (ListaRifles.empty()) return;
  // Wraps at the end: with 4 guns, 3 is followed by 0.
  ID = ID + 1 >= static_cast<int>(ListaRifles.size()) ? 0 : ID + 1;
  ShowGun();
}

void Shop_Guns::Esquerda() {
  if (ListaRifles.empty()) return;
  // Wraps the other way: with 4 guns, 0 is followed by 3.
  ID = ID - 1 < 0 ? static_cast<int>(ListaRifles.size()) - 1 : ID - 1;
  ShowGun();
}

// ID must be a valid position here, as there is no range check; both callers return first on an
// empty list.
void Shop_Guns::ShowGun() {
  const Rifles& gun = ListaRifles[static_cast<size_t>(ID)];
  if (Icon) Icon->sprite = gun.Icon;
  SetText(Nome, gun.RifleName);
  ShowBars(gun);
  for (const auto& model : ArmasDemonstra) Show(model, model && model->name == gun.RifleName);
  Show(OuroImage, !gun.HasRifle);
  if (!gun.HasRifle) SetText(Valor, std::to_string(gun.Valor));
  SetText(ActionText, gun.HasRifle ? kUse : kGet);
  Show(UsingIcom, false);
  Show(ActionObject, true);
  // Overrides the two lines above for the gun in use, which needs no action button.
  if (engine::Prefs::HasKey("GUN") && gun.ItemIndex == engine::Prefs::GetInt("GUN", 0)) {
    Show(UsingIcom, true);
    Show(ActionObject, false);
  }
}

// Does not check ownership; callers do that first.
void Shop_Guns::Choose(const Rifles& gun) {
  engine::Prefs::SetInt("GUN", gun.ItemIndex);
  engine::Prefs::SetString("GUNNAME", gun.RifleName);
}

void Shop_Guns::Action() {
  if (ID < 0 || ID >= static_cast<int>(ListaRifles.size())) return;
  const Rifles& gun = ListaRifles[static_cast<size_t>(ID)];
  if (!gun.HasRifle) {
    Buy();
    return;
  }
  Choose(gun);
  Show(UsingIcom, true);
  Show(ActionObject, false);
}

void Shop_Guns::Buy() {
  if (ID < 0 || ID >= static_cast<int>(ListaRifles.size())) return;
  if (Purchase()) return;
  // Reached when the gold falls short: either a video is requested or the error is shown.
  if (GlobalValue::VideoAppear() == 1) {
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(9);
  } else {
    Show(Error, true);
  }
}

bool Shop_Guns::Purchase() {
  if (ID < 0 || ID >= static_cast<int>(ListaRifles.size())) return false;
  Rifles& gun = ListaRifles[static_cast<size_t>(ID)];
  // A gun owned already is only chosen again: paying for it twice would lose the gold.
  if (!gun.HasRifle && engine::Prefs::GetInt(gun.RifleName, 0) != 1) {
    const int gold = engine::Prefs::GetInt("Gold", 0);
    // Nothing has been written yet at this point. With 500 gold, a price of 300 leaves 200, while
    // a price of 600 stops here.
    if (gold < gun.Valor) return false;
    engine::Prefs::SetInt(gun.RifleName, 1);
    engine::Prefs::SetInt("Gold", gold - gun.Valor);
    if (Gold) Gold->Updategold();
  }
  Choose(gun);
  // Keeps the list in step with the stored flag, so ShowGun and Action see the gun as owned
  // without another Start.
  gun.HasRifle = true;
  Show(OuroImage, false);
  Show(UsingIcom, true);
  SetText(ActionText, kUse);
  return true;
}
