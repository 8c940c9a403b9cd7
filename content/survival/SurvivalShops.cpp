/*
 * Turns the gun, item and skin tables into two carousel shops on the welcome page. The two readers
 * check each entry and pass on plain data with the entries that held up; the builders then make
 * the models, a window per shop and its confirmation panel, and fill the shop components' fields
 * by hand. Guns are read first, because the skin reader needs their names and the skin shop needs
 * the first gun. The gun list, the guns on the character and the previews are all filled in table
 * order and have to stay parallel. Once built, clicks reach the shops through the buttons'
 * listeners.
 */
#include "content/survival/SurvivalShops.h"

#include <set>

#include "content/kit/Kit.h"
#include "content/survival/ShopProbe.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Service_Zombie.h"
#include "services/ShowGold.h"
#include "survival/manage/ConfirmPanel.h"
#include "survival/manage/ConfirmPanelRifle.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/NewShop_Qel.h"
#include "survival/manage/PanelInstance.h"
#include "survival/manage/PersonagemInicial.h"
#include "survival/manage/Shop_Guns.h"
#include "survival/world/FPSWeaponEquipment.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::MapEntry;
using kit::RectDef;

constexpr const char* kWelcome = "MenuCanvas/Welcome";

// Owned flags are preference keys named after the gun or skin: these keys are the game's own.
const std::set<std::string>& Reserved() {
  // Built once, on the first call. Names are compared exactly, so the odd spellings here must stay
  // as the game uses them. A gun called "GUN" would put its owned flag on the key of another
  // setting; a new preference key of the game belongs in this list too.
  static const std::set<std::string> keys = {
      "Gold",       "GUN",          "GUNNAME",      "SKIN",         "Damage",       "Vida",      "Velocidade",
      "First",      "user_name",    "ShowAds",      "PlayerK",      "PREMIOGOLD",   "GETPREMIO", "LevelMode",
      "LevelMode0", "LevelMode1",   "KillEnemyNum", "StartScene",   "INVULNERAVEL", "UID",       "PLAYERS",
      "REVIVE",     "MoreGameExit", "videoAppear",  "uiTpyeAppear", "Lname"};
  return keys;
}

// The checks a name of either table passes; false after an error.
bool GoodName(const MapEntry& e, const std::set<std::string>& taken) {
  // Stops at the first fault, so an entry gets one name error at most. The name is not added to
  // the taken set here: the readers do that once the whole entry has passed, so a rejected entry
  // leaves its name free for a later one.
  if (!e.Has("name") || e.name.empty()) {
    e.Error("missing attribute \"name\"");
    return false;
  }
  if (Reserved().count(e.name)) {
    e.Error("the name is a key of the game's own");
    return false;
  }
  if (taken.count(e.name)) {
    e.Error("the name is taken already");
    return false;
  }
  return true;
}

// True when the root has the right name and at least one entry is of the wanted element. Foreign
// elements are reported but do not fail the table, which is why the readers test the element again
// in their own loops.
bool GoodRoot(const kit::MapTable& table, const char* root, const char* element) {
  if (table.root().element != root) {
    table.root().Error(std::string("the root must be <") + root + ">");
    return false;
  }
  bool any = false;
  for (const MapEntry& e : table.entries()) {
    if (e.element == element)
      any = true;
    else
      e.Error(std::string("unknown element; expected <") + element + ">");
  }
  if (!any) table.root().Error(std::string("no <") + element + "> at all");
  return any;
}

// A number that must lie in [low, high]; an error and false when it does not or is bad.
template <class T>
bool InRange(const MapEntry& e, const char* attribute, T value, T low, T high) {
  // Both ends are allowed. A float that is not a number fails both comparisons and so ends in the
  // error as well. The value and its limits must have one type, hence the 0.01f literals of the
  // callers.
  if (value >= low && value <= high) return true;
  e.Error(std::string("\"") + attribute + "\" out of range");
  return false;
}

size_t ErrorsOf(const kit::MapTable& table) { return table.errors().size(); }

RectDef At(float x, float y, float w = 200, float h = 50) { return RectDef::Centered(Vector2(x, y), Vector2(w, h)); }

// Sets the target to the given state on each click, so the same helper opens windows (true) and
// closes them (false). The listener outlives this call and therefore holds Refs, which it tests
// before use, rather than the raw pointers. The other window goes off before the target comes on,
// so one click never has both active.
void ShowOnClick(engine::Button* button, GameObject* target, bool shown, GameObject* hidden = nullptr) {
  engine::Ref<GameObject> show(target), hide(hidden);
  button->onClick.AddListener([show, hide, shown] {
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(shown);
  });
}

// Relies on the label being a child named "Text"; gives null for a button without one.
engine::Text* LabelOf(engine::Button* button) {
  engine::Transform* label = button->transform()->Find("Text");
  return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Makes a caption and a bar on one row and returns the bar, which the shop fills later. The
// caption is centred on -230 and 120 wide, so it covers -290 to -170; the bar covers -110 to 190.
// The type must be Filled for the fill amount to show, and it starts empty.
engine::Image* Bar(kit::CanvasBuilder& canvas, const std::string& path, const char* label, float y) {
  canvas.AddText(path + "Label", label, 18, At(-230, y, 120, 24), engine::TextAnchor::MiddleLeft);
  engine::Image* bar = canvas.AddImage(path, nullptr, At(40, y, 300, 16));
  bar->type = engine::Image::Type::Filled;
  bar->SetFillAmount(0);
  return bar;
}

// The not-enough-gold message with its own close button, hidden until a purchase falls short.
GameObject* ErrorBox(kit::CanvasBuilder& canvas, const std::string& window) {
  GameObject* error = canvas.AddImage(window + "/Error", nullptr, At(0, 0, 360, 140))->gameObject();
  canvas.AddText(window + "/Error/Text", "Not enough gold", 24, At(0, 25, 340, 40));
  ShowOnClick(canvas.AddButton(window + "/Error/OK", At(0, -35, 120, 44), "OK"), error, false);
  error->SetActive(false);
  return error;
}

// What both carousels show: name, picture, price tag (a button that opens the confirmation
// panel), "in use" mark, action button, arrows, gold and a close button.
struct Window {
  // Handles filled by BuildWindow and handed to the shop builders, which copy them into the fields
  // of their components. The path is the prefix under which BindConfirm finds the confirmation
  // panel's elements again.
  std::string path;
  GameObject* root = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* name = nullptr;
  GameObject* priceTag = nullptr;
  engine::Text* price = nullptr;
  GameObject* inUse = nullptr;
  engine::Button* action = nullptr;
  engine::Button* left = nullptr;
  engine::Button* right = nullptr;
  ShowGold* gold = nullptr;
  GameObject* error = nullptr;
  GameObject* confirm = nullptr;
};

// Lays out the parts common to both shops and wires what needs no shop: the close buttons, the
// error box and the price tag that opens the confirmation. The action, arrow and buy buttons stay
// unwired until FinishWindow, since they call methods of components added in between.
Window BuildWindow(kit::CanvasBuilder& canvas, const std::string& path, const char* title) {
  Window w;
  w.path = path;
  w.root = canvas.AddImage(path, nullptr, At(0, 0, 700, 520))->gameObject();
  canvas.AddText(path + "/Title", title, 36, At(0, 220, 400, 50));
  w.gold = canvas.AddText(path + "/Gold", "0", 24, At(260, 220, 140, 40))->gameObject()->AddComponent<ShowGold>();
  w.icon = canvas.AddImage(path + "/Icon", nullptr, At(0, 130, 140, 140));
  w.name = canvas.AddText(path + "/Name", "", 28, At(0, 40, 400, 40));
  w.left = canvas.AddButton(path + "/Left", At(-300, 130, 60, 60), "<");
  w.right = canvas.AddButton(path + "/Right", At(300, 130, 60, 60), ">");
  engine::Button* tag = canvas.AddButton(path + "/PriceTag", At(-120, -160, 160, 50));
  w.priceTag = tag->gameObject();
  w.price = canvas.AddText(path + "/PriceTag/Price", "", 24, RectDef::Stretch());
  // The mark and the action button take the same place, so at most one of them should be visible;
  // the mark starts hidden.
  w.inUse = canvas.AddText(path + "/InUse", "In use", 24, At(120, -160, 160, 50))->gameObject();
  w.inUse->SetActive(false);
  w.action = canvas.AddButton(path + "/Action", At(120, -160, 160, 50), "获取");
  ShowOnClick(canvas.AddButton(path + "/Close", At(0, -225, 160, 44), "Close"), w.root, false);
  w.error = ErrorBox(canvas, path);

  const std::string confirm = path + "/Confirm";
  w.confirm = canvas.AddImage(confirm, nullptr, At(0, 0, 420, 320))->gameObject();
  canvas.AddImage(confirm + "/Icon", nullptr, At(0, 70, 120, 120));
  canvas.AddText(confirm + "/Name", "", 26, At(0, -20, 360, 36));
  canvas.AddText(confirm + "/Price", "", 24, At(0, -60, 360, 32));
  ShowOnClick(canvas.AddButton(confirm + "/Close", At(100, -120, 140, 44), "Close"), w.confirm, false);
  ShowOnClick(tag, w.confirm, true);
  return w;
}

// A template because the two confirmation panels are used alike: it needs only the fields Icon,
// Nome, Valor, Error and Gold. The elements are looked up by path, so the names here and in
// BuildWindow must change together. "Buy" is called by name on the confirm object, so the panel
// component has to be on that object.
template <class Panel>
void BindConfirm(kit::CanvasBuilder& canvas, const Window& w, Panel* panel) {
  const std::string confirm = w.path + "/Confirm";
  panel->Icon = canvas.Element(confirm + "/Icon")->GetComponent<engine::Image>();
  panel->Nome = canvas.Element(confirm + "/Name")->GetComponent<engine::Text>();
  panel->Valor = canvas.Element(confirm + "/Price")->GetComponent<engine::Text>();
  panel->Error = w.error;
  panel->Gold = w.gold;
  canvas.AddButton(confirm + "/Buy", At(-100, -120, 140, 44), "Buy")->onClick.AddPersistent(w.confirm, "Buy");
  w.confirm->SetActive(false);
}

// The shop on the window's root answers its action button and arrows; the window waits hidden.
template <class Panel>
void FinishWindow(kit::CanvasBuilder& canvas, const Window& w, Panel* panel) {
  // The handlers are given as method names, which the compiler does not check: renaming one in a
  // shop class means changing it here. Hiding the root comes last, once everything in the window
  // is wired.
  w.action->onClick.AddPersistent(w.root, "Action");
  w.left->onClick.AddPersistent(w.root, "Esquerda");
  w.right->onClick.AddPersistent(w.root, "Direita");
  BindConfirm(canvas, w, panel);
  w.root->SetActive(false);
}

// The menu's character model, holding a model of each gun, and the two shop previews.
struct Models {
  GameObject* person = nullptr;
  GameObject* gunDemo = nullptr;
  GameObject* skinDemo = nullptr;
  std::vector<engine::Ref<GameObject>> guns;  // the previews
};

// Makes two markers per gun, both named after it: one under the character, one under the preview
// root. Both lists get an entry for every gun, so index i means the same gun in each of them and
// in the shop's list.
Models BuildModels(const GunShopData& data) {
  Models m;
  m.person = kit::Marker("Personagem", engine::Vector3(0, 0, 0));
  auto* model = m.person->AddComponent<PersonagemInicial>();
  m.gunDemo = kit::Marker("GunDemo", engine::Vector3(0, 1, 0));
  for (const GunDef& gun : data.guns) {
    model->Armas.emplace_back(kit::Marker(gun.name, engine::Vector3(0.3f, 1.1f, 0.3f), m.person->transform()));
    GameObject* preview = kit::Marker(gun.name, engine::Vector3(), m.gunDemo->transform());
    // The list is still empty for the first gun only, so just that preview is active; this has to
    // run before the preview is added below.
    preview->SetActive(m.guns.empty());
    m.guns.emplace_back(preview);
  }
  m.gunDemo->SetActive(false);
  m.skinDemo = kit::Marker("SkinDemo", engine::Vector3(0, 0, 0));
  m.skinDemo->SetActive(false);
  return m;
}

// Needs at least one gun, because the first one fills the window at the end. The skin window gets
// its demo and character through the shop itself, while here a PanelInstance on the root holds
// them.
Shop_Guns* BuildGunShop(kit::CanvasBuilder& canvas, const GunShopData& data, const Models& models) {
  Window w = BuildWindow(canvas, std::string(kWelcome) + "/GunShop", "Guns");
  auto* page = w.root->AddComponent<PanelInstance>();
  page->Loja = true;
  page->Demo = models.gunDemo;
  page->Person = models.person;
  auto* shop = w.root->AddComponent<Shop_Guns>();
  shop->Danomax = data.damageMax;
  shop->FireRateMax = data.fireRateMax;
  engine::Runtime& rt = engine::Runtime::Current();
  for (const GunDef& def : data.guns) {
    Rifles gun;
    gun.RifleName = def.name;
    gun.ItemIndex = def.itemIndex;
    gun.Valor = def.price;
    // A gun without a first-person template is still listed, just without ItemData; leaving it out
    // would shift the list against the previews.
    if (GameObject* weapon = rt.GetTemplate("Survival/FPS/" + def.item))
      gun.ItemData = weapon->GetComponent<FPSWeaponEquipment>();
    shop->ListaRifles.push_back(gun);
  }
  shop->ArmasDemonstra = models.guns;
  shop->Icon = w.icon;
  shop->Nome = w.name;
  shop->Valor = w.price;
  shop->OuroImage = w.priceTag;
  shop->UsingIcom = w.inUse;
  shop->ActionObject = w.action->gameObject();
  shop->ActionText = LabelOf(w.action);
  shop->Dano = Bar(canvas, std::string(kWelcome) + "/GunShop/Damage", "Damage", -60);
  shop->FireRate = Bar(canvas, std::string(kWelcome) + "/GunShop/FireRate", "Fire rate", -100);
  shop->PanelConfirmRifle = w.confirm;
  shop->Gold = w.gold;
  shop->Error = w.error;
  // Until a gun is chosen the window shows the first one, for sale.
  const GunDef& first = data.guns.front();
  w.name->text = first.name;
  w.price->text = std::to_string(first.price);
  auto* panel = w.confirm->AddComponent<ConfirmPanelRifle>();
  panel->Shop = shop;
  FinishWindow(canvas, w, panel);
  return shop;
}

// Needs at least one gun as well as the skins, since the shop keeps the first gun's index and
// name. The in-game icon lies outside the window and is shared by the shop and its confirmation
// panel.
NewShop_Qel* BuildSkinShop(kit::CanvasBuilder& canvas, const SkinShopData& data, const GunShopData& guns,
                           const Models& models, engine::Image* iconInGame) {
  Window w = BuildWindow(canvas, std::string(kWelcome) + "/SkinShop", "Skins");
  auto* shop = w.root->AddComponent<NewShop_Qel>();
  shop->DanoMax = data.damageMax;
  shop->VidaMax = data.lifeMax;
  shop->VelocidadeMax = data.speedMax;
  for (const SkinDef& def : data.skins) {
    Skins skin;
    skin.SkinName = def.name;
    skin.Texture = def.texture;
    skin.Value = def.price;
    skin.Dano = def.damage;
    skin.Velocidade = def.speed;
    skin.Vida = def.life;
    shop->ListaSkin.push_back(skin);
  }
  shop->SkinMaterial = engine::Resources::LoadMaterial("SurvivalSkin");
  shop->Demonstracao = engine::Resources::LoadMaterial("SurvivalSkinDemo");
  // The field names do not match those of the gun shop: here Gold is the price tag and Gold1 the
  // gold display, while Shop_Guns has the tag in OuroImage and the display in Gold.
  shop->GoldText = w.price;
  shop->Gold = w.priceTag;
  shop->UsingIcon = w.inUse;
  shop->Demo = models.skinDemo;
  shop->Person = models.person;
  shop->PanelConfirm = w.confirm;
  shop->ActionObject = w.action->gameObject();
  shop->ActionText = LabelOf(w.action);
  shop->Icon = w.icon;
  const std::string path = std::string(kWelcome) + "/SkinShop";
  shop->DanoQnt = Bar(canvas, path + "/Damage", "Damage", -40);
  shop->VidaQnt = Bar(canvas, path + "/Life", "Life", -75);
  shop->VelocidadeQnt = Bar(canvas, path + "/Speed", "Speed", -110);
  shop->NomeLoja = w.name;
  shop->IconInGame = iconInGame;
  shop->Gold1 = w.gold;
  shop->Error = w.error;
  shop->FirstGun = guns.guns.front().itemIndex;
  shop->FirstGunName = guns.guns.front().name;
  auto* panel = w.confirm->AddComponent<ConfirmPanel>();
  panel->Shop = shop;
  panel->IconInGame = iconInGame;
  FinishWindow(canvas, w, panel);
  return shop;
}

}  // namespace

// Returns an empty gun list when the table as a whole is unusable; otherwise the guns that passed,
// in table order.
GunShopData ReadGunShop(const kit::MapTable& table, const kit::MapTable& catalogue) {
  GunShopData data;
  if (!GoodRoot(table, "Guns", "Gun")) return data;
  const MapEntry& root = table.root();
  data.damageMax = root.IntOr("damagemax", data.damageMax);
  data.fireRateMax = root.IntOr("fireratemax", data.fireRateMax);
  // A bad maximum is reported but keeps neither the table nor its guns from being read: these
  // errors are counted before any entry takes its own starting count.
  InRange(root, "damagemax", data.damageMax, 1, 255);
  InRange(root, "fireratemax", data.fireRateMax, 1, 1000);
  std::set<std::string> taken;
  for (const MapEntry& e : table.entries()) {
    if (e.element != "Gun" || !GoodName(e, taken)) continue;
    // The table's error count serves as a mark: if it has grown by the end of the entry, something
    // in it was wrong. All checks run first, so one pass reports every fault of a gun instead of
    // just the first.
    const size_t before = ErrorsOf(table);
    GunDef gun;
    gun.name = e.name;
    gun.item = e.Text("item");
    gun.price = e.Int("price");
    InRange(e, "price", gun.price, 0, 1000000);
    // Position among the catalogue's Item entries, other elements not counted: with Item A, some
    // other element, then Item B, a gun naming B gets 1. Reordering the catalogue therefore
    // changes the index.
    int index = 0;
    const MapEntry* item = nullptr;
    for (const MapEntry& c : catalogue.entries()) {
      if (c.element != "Item") continue;
      if (c.name == gun.item) {
        item = &c;
        break;
      }
      ++index;
    }
    if (!gun.item.empty() && !item)
      e.Error("no catalogue item \"" + gun.item + "\"");
    else if (item && (item->TextOr("fps", "") != "weapon" || item->BoolOr("melee", false)))
      e.Error("the catalogue item \"" + gun.item + "\" is no gun");
    if (ErrorsOf(table) != before) continue;
    gun.itemIndex = index;
    taken.insert(gun.name);
    data.guns.push_back(gun);
  }
  if (data.guns.empty()) root.Error("no gun is sound");
  return data;
}

// Works like ReadGunShop, with the checked guns as extra input.
SkinShopData ReadSkinShop(const kit::MapTable& table, const GunShopData& guns) {
  SkinShopData data;
  if (!GoodRoot(table, "Skins", "Skin")) return data;
  const MapEntry& root = table.root();
  data.damageMax = root.IntOr("damagemax", data.damageMax);
  data.lifeMax = root.IntOr("lifemax", data.lifeMax);
  data.speedMax = root.FloatOr("speedmax", data.speedMax);
  InRange(root, "damagemax", data.damageMax, 1, 260);
  InRange(root, "lifemax", data.lifeMax, 1, 255);
  InRange(root, "speedmax", data.speedMax, 0.01f, 100.0f);
  std::set<std::string> taken;
  // Starts with the guns' names, so a skin clashing with a gun is refused just like a repeated
  // skin. Guns that were left out do not block a name.
  for (const GunDef& gun : guns.guns) taken.insert(gun.name);
  for (const MapEntry& e : table.entries()) {
    if (e.element != "Skin" || !GoodName(e, taken)) continue;
    const size_t before = ErrorsOf(table);
    SkinDef skin;
    skin.name = e.name;
    skin.price = e.Int("price");
    // The bonus is the damage less 5 and is used as one byte; the life is one byte of hit points.
    skin.damage = e.Int("damage");
    skin.speed = e.Float("speed");
    skin.life = e.Int("life");
    InRange(e, "price", skin.price, 0, 1000000);
    // The upper limit follows from the byte: 260 less 5 is 255, the largest value it holds.
    InRange(e, "damage", skin.damage, 0, 260);
    InRange(e, "speed", skin.speed, 0.01f, 100.0f);
    InRange(e, "life", skin.life, 1, 255);
    const std::string texture = e.Text("texture");
    if (!texture.empty()) {
      skin.texture = engine::Resources::LoadTexture(texture);
      if (!skin.texture) e.Error("no texture \"" + texture + "\"");
    }
    if (ErrorsOf(table) != before) continue;
    taken.insert(skin.name);
    data.skins.push_back(skin);
  }
  if (data.skins.empty()) root.Error("no skin is sound");
  return data;
}

// Builds either both shops or nothing: the check on the two lists comes before the first element
// is added, and it also guarantees the first gun that the builders use.
void BuildSurvivalShops(kit::CanvasBuilder& canvas, MainMenuManager* menu) {
  // The tables are temporaries that end with this statement, so the shop data must hold its own
  // copies and no pointers into them.
  const GunShopData guns = ReadGunShop(kit::MapTable::Load("survival/guns"), kit::MapTable::Load("survival/items"));
  const SkinShopData skins = ReadSkinShop(kit::MapTable::Load("survival/skins"), guns);
  // The reader has logged what is wrong; a menu without sound data has no shops.
  if (guns.guns.empty() || skins.skins.empty()) return;

  const Models models = BuildModels(guns);
  engine::Image* skinIcon = canvas.AddImage(std::string(kWelcome) + "/SkinIcon", nullptr, At(-415, 240, 80, 80));
  ShowGold* gold = canvas.AddText(std::string(kWelcome) + "/Gold", "0", 26, At(415, 240, 120, 40))
                       ->gameObject()
                       ->AddComponent<ShowGold>();
  if (auto* bridge = GameObject::FindObjectOfType<Service_Zombie>()) bridge->Gold = gold;
  engine::Button* video = canvas.AddButton(std::string(kWelcome) + "/Video", At(415, 170, 120, 50), "+100");
  video->onClick.AddListener([] {
    // The bridge is looked up at each click rather than kept, so the button does nothing when
    // there is none at that moment.
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(9);
  });
  if (menu) menu->buy9999 = video->gameObject();

  Shop_Guns* gunShop = BuildGunShop(canvas, guns, models);
  NewShop_Qel* skinShop = BuildSkinShop(canvas, skins, guns, models, skinIcon);
  // One window at a time: both switch the menu's character model.
  ShowOnClick(canvas.AddButton(std::string(kWelcome) + "/Guns", At(-330, 80), "Guns"), gunShop->gameObject(), true,
              skinShop->gameObject());
  ShowOnClick(canvas.AddButton(std::string(kWelcome) + "/Skins", At(-330, 10), "Skins"), skinShop->gameObject(), true,
              gunShop->gameObject());

  // Sits on the canvas root, so hiding a shop window does not switch it off.
  auto* probe = canvas.root()->AddComponent<ShopProbe>();
  probe->GunShop = gunShop;
  probe->SkinShop = skinShop;
}

}  // namespace content
