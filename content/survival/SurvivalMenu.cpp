/*
 * Builds the survival menu from code, in two steps that must run in order. First the templates for
 * a character badge, a room row and a preset button are registered under keys; then the page
 * builder looks them up and hands them to the components that list them. The pages lie under one
 * canvas root that carries the menu manager and the character list, and most buttons call methods
 * on that root by name. Pages start hidden and are registered with the manager, so that a button
 * can ask for one by name. The gold and time texts are a separate canvas that belongs to the game
 * manager.
 */
#include "content/survival/SurvivalMenu.h"

#include <string>

#include "content/kit/CanvasBuilder.h"
#include "content/survival/MenuProbe.h"
#include "content/survival/SurvivalButtons.h"
#include "content/survival/SurvivalLevels.h"
#include "content/survival/SurvivalShops.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/DailyGiftController.h"
#include "services/DailyGiftItem.h"
#include "services/ShowGold.h"
#include "survival/manage/CharacterBadge.h"
#include "survival/manage/CharacterCreatorCanvas.h"
#include "survival/manage/CharactersBadgesRefresher.h"
#include "survival/manage/ConnectingEvent.h"
#include "survival/manage/GUICharacterPreset.h"
#include "survival/manage/GUICharacterPresetLoader.h"
#include "survival/manage/GUIGameRoom.h"
#include "survival/manage/GUIGameRoomLoader.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PanelInstance.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::RectDef;

constexpr const char* kBadge = "Survival/CharacterBadge";
constexpr const char* kPreset = "Survival/CharacterPresetButton";
constexpr const char* kRoom = "Survival/GameRoom";
// Page and LevelList build their paths from this constant, while BuildSurvivalMenuPages spells
// "MenuCanvas/" out in its own paths. Change both together, or elements stop landing under their
// pages.
constexpr const char* kRoot = "MenuCanvas";

// Offsets count from the parent's centre with y upwards, and the default size is that of a menu
// button. At(0, -200) is thus a 260 by 50 button 200 below the middle.
RectDef At(float x, float y, float w = 260, float h = 50) { return RectDef::Centered(Vector2(x, y), Vector2(w, h)); }

// Adds a full-size page and registers its panel in menu->Pages, in call order. Callers go on
// filling the page by path while it is inactive.
GameObject* Page(kit::CanvasBuilder& canvas, MainMenuManager* menu, const char* name) {
  GameObject* page = canvas.Element(std::string(kRoot) + "/" + name, RectDef::Stretch());
  menu->Pages.emplace_back(page->AddComponent<PanelInstance>());
  // All pages cover the same full rectangle, so one left active would show together with the page
  // that is opened.
  page->SetActive(false);
  return page;
}

// A level list; its level buttons come with the level modes.
GameObject* LevelList(kit::CanvasBuilder& canvas, const char* name) {
  // Unlike Page, this adds no PanelInstance and leaves menu->Pages alone; the caller keeps the
  // returned object instead.
  GameObject* list = canvas.Element(std::string(kRoot) + "/" + name, RectDef::Stretch());
  list->SetActive(false);
  return list;
}

// The page "DailyGift": a row of five gift cells, each with its day and gift texts, its button
// and its panels (taken, locked), and the gold it pays into.
void DailyGiftPage(kit::CanvasBuilder& canvas, MainMenuManager* menu, GameObject* root) {
  const std::string page = std::string(kRoot) + "/DailyGift";
  Page(canvas, menu, "DailyGift");
  canvas.AddText(page + "/Title", "Daily gift", 40, At(0, 220, 600, 60));
  for (int i = 0; i < 5; ++i) {
    // Cells are named from 1 and spaced 160 apart around the centre: i = 0 gives "Day1" at x =
    // -320, i = 4 gives "Day5" at x = 320. At 150 wide they leave gaps of 10.
    const std::string cell = page + "/Day" + std::to_string(i + 1);
    GameObject* go = canvas.Element(cell, At(-320 + static_cast<float>(i) * 160, 40, 150, 200));
    auto* item = go->AddComponent<DailyGiftItem>();
    item->day = canvas.AddText(cell + "/Day", "", 20, At(0, 70, 150, 30));
    item->giftInfo = canvas.AddText(cell + "/Gift", "", 20, At(0, 30, 150, 30));
    // The taken panel, the Get button and the locked panel share one 130 by 60 spot in the cell.
    // The item holds a reference to each, because only their active state tells the player which
    // case applies.
    item->GiftedPanel = canvas.AddImage(cell + "/Gifted", nullptr, At(0, -40, 130, 60))->gameObject();
    item->GiftedText = canvas.AddText(cell + "/GiftedText", "Taken", 20, At(0, -40, 130, 30))->gameObject();
    engine::Button* get = canvas.AddButton(cell + "/Get", At(0, -40, 130, 60), "Get");
    // The press goes to the cell's own object, so each button reaches the DailyGiftItem of its day
    // without passing an index.
    get->onClick.AddPersistent(go, "OnClickGetGift");
    item->GetGiftButton = get->gameObject();
    item->LockedPanel = canvas.AddImage(cell + "/Locked", nullptr, At(0, -40, 130, 60))->gameObject();
    item->UseLockedPanel = true;
  }
  // The controller comes after its cells: it collects them when the page is first shown.
  GameObject* pageObject = canvas.Element(page);
  auto* gifts = pageObject->AddComponent<DailyGiftController>();
  gifts->LockeInActiveGifts = true;
  gifts->Audio = pageObject->AddComponent<engine::AudioSource>();
  gifts->GoldUpdate = canvas.AddText(page + "/Gold", "0", 26, At(0, -120, 200, 40))->gameObject()->AddComponent<ShowGold>();
  Bound(canvas, page + "/Back", At(0, -200), "Back", root, {"PlaySound", "OpenPanelByName"}, "Welcome");
}

}  // namespace

// Registers a maker per key. The makers capture nothing, so they can run long after this function
// has returned.
void DefineSurvivalMenuTemplates(engine::Runtime& runtime) {
  runtime.DefineTemplate(kBadge, [] {
    kit::CanvasBuilder badge(GameObject::Create("CharacterBadge"));
    auto* rect = engine::RectTransform::Of(badge.root());
    // Anchor and pivot are both the top left corner, so a badge is placed by that corner and rows
    // further down have a more negative y.
    rect->anchorMin = rect->anchorMax = Vector2(0, 1);
    rect->pivot = Vector2(0, 1);
    rect->sizeDelta = Vector2(500, 60);
    auto* self = badge.root()->AddComponent<CharacterBadge>();
    // The icon is pinned to the left edge, 5 in. At 50 high in a 60 high badge it keeps 5 above
    // and below.
    self->GUIImage = badge.Element("Icon", RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(5, 0), Vector2(50, 50)})
                         ->AddComponent<engine::RawImage>();
    self->GUIName = badge.AddText("Name", "", 22, RectDef::Centered(Vector2(-60, 0), Vector2(200, 50)),
                                  engine::TextAnchor::MiddleLeft);
    // Offsets count from the middle of a 500 wide badge: the name covers -160 to 40, Play 60 to
    // 160 and Delete 170 to 250, which is the right edge. Widening one part means moving its
    // neighbours.
    badge.AddButton("Play", RectDef::Centered(Vector2(110, 0), Vector2(100, 50)), "Play")
        ->onClick.AddPersistent(badge.root(), "PlayThisCharacter");
    badge.AddButton("Delete", RectDef::Centered(Vector2(210, 0), Vector2(80, 50)), "Delete")
        ->onClick.AddPersistent(badge.root(), "Delete");
  });
  // A row of the room list: its label, and a press that chooses its match.
  runtime.DefineTemplate(kRoom, [] {
    kit::CanvasBuilder row(GameObject::Create("GameRoom"));
    auto* rect = engine::RectTransform::Of(row.root());
    rect->anchorMin = rect->anchorMax = Vector2(0, 1);
    rect->pivot = Vector2(0, 1);
    rect->sizeDelta = Vector2(490, 50);
    auto* room = row.root()->AddComponent<GUIGameRoom>();
    // The button covers the whole row, so a press anywhere joins. Its label is a single space
    // because the button's "Text" child, fetched below, becomes the room's name text.
    engine::Button* join = row.AddButton("Join", RectDef::Stretch(), " ");
    join->onClick.AddPersistent(row.root(), "JoinRoom");
    room->RoomName = join->transform()->Find("Text")->GetComponent<engine::Text>();
  });
  runtime.DefineTemplate(kPreset, [] {
    kit::CanvasBuilder preset(GameObject::Create("CharacterPreset"));
    auto* rect = engine::RectTransform::Of(preset.root());
    // A preset is placed by the middle of its bottom edge: put at x, it covers x - 75 to x + 75.
    rect->anchorMin = rect->anchorMax = Vector2(0, 0);
    rect->pivot = Vector2(0.5f, 0);
    rect->sizeDelta = Vector2(150, 150);
    auto* self = preset.root()->AddComponent<GUICharacterPreset>();
    self->GUIImage = preset.Element("Icon", RectDef::Centered(Vector2(0, 15), Vector2(110, 110)))->AddComponent<engine::RawImage>();
    self->Name = preset.AddText("Name", "", 18, RectDef::Centered(Vector2(0, -60), Vector2(150, 30)));
    // Stretched over the whole preset and added after the icon and name, so the picture and the
    // name react to a press as well.
    preset.AddButton("Choose", RectDef::Stretch())->onClick.AddPersistent(preset.root(), "Select");
    // Button only reports clicks, so the pointer's arrival needs a trigger of its own. It calls
    // "Hover" on the same root that "Select" goes to.
    auto* hover = preset.root()->AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry enter(engine::EventTriggerType::PointerEnter);
    enter.callback->AddPersistent(preset.root(), "Hover");
    hover->triggers.push_back(enter);
  });
}

// Needs DefineSurvivalMenuTemplates to have run. The manager and the list are created first
// because every page below is registered with the one or wired to the other.
void BuildSurvivalMenuPages() {
  kit::CanvasBuilder canvas(kRoot);
  GameObject* root = canvas.root();
  auto* menu = root->AddComponent<MainMenuManager>();
  menu->SourceAudio = root->AddComponent<engine::AudioSource>();

  // The list sits on the always-shown root, so that it sets itself up as the menu opens.
  auto* list = root->AddComponent<CharacterCreatorCanvas>();
  list->CharacterBadgePrefab = engine::Runtime::Current().GetTemplate(kBadge);

  Page(canvas, menu, "Welcome");
  canvas.AddText("MenuCanvas/Welcome/Title", "Survival", 50, At(0, 220, 600, 70));
  // The last argument must equal a name passed to Page. It may name a page that is only made
  // further down, since the name is looked up when the button is pressed.
  Bound(canvas, "MenuCanvas/Welcome/Play", At(0, 80), "Play", root, {"PlaySound", "OpenPanelByName"}, "LoadCharacter");
  Bound(canvas, "MenuCanvas/Welcome/NewCharacter", At(0, 10), "New character", root, {"PlaySound", "OpenPanelByName"},
        "NewCharacter");
  Bound(canvas, "MenuCanvas/Welcome/Online", At(0, -60), "Online games", root, {"FindInternetGame"});
  Bound(canvas, "MenuCanvas/Welcome/Games", At(0, -130), "More games", root, {"ToGames"});
  Bound(canvas, "MenuCanvas/Welcome/Back", At(0, -200), "Back", root, {"BackMainMenu"});
  Bound(canvas, "MenuCanvas/Welcome/DailyGift", At(0, 150), "Daily gift", root, {"PlaySound", "OpenPanelByName"},
        "DailyGift");
  // Asks for the path of the "More games" button made above, so the manager holds that same
  // object.
  menu->MoreGame1 = canvas.Element("MenuCanvas/Welcome/Games");
  menu->Notice = canvas.AddText("MenuCanvas/Welcome/Notice", "", 20, At(0, -260, 700, 30));

  GameObject* load = Page(canvas, menu, "LoadCharacter");
  // The list starts with no height and hangs 80 below the page's top. Its 520 width leaves 20
  // beside a 500 wide badge.
  list->Canvas = canvas.Element("MenuCanvas/LoadCharacter/List",
                                RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -80), Vector2(520, 0)});
  // Hidden at once, so "Survivor" is a starting value that the list can reach rather than a label
  // on the page.
  list->Nome = canvas.AddText("MenuCanvas/LoadCharacter/Nome", "Survivor", 18, At(0, 260, 300, 30));
  list->Nome->gameObject()->SetActive(false);
  // The refresher sits on the page, so its activation follows the page's, while the list it points
  // to stays active on the root.
  load->AddComponent<CharactersBadgesRefresher>()->characterCreator = list;
  Bound(canvas, "MenuCanvas/LoadCharacter/New", At(-150, -240), "New character", root, {"OpenPanelByName"}, "NewCharacter");
  Bound(canvas, "MenuCanvas/LoadCharacter/Back", At(150, -240), "Back", root, {"BackInicio"});

  Page(canvas, menu, "NewCharacter");
  auto* presets = canvas.Element("MenuCanvas/NewCharacter/Presets", At(0, 120, 700, 170))->AddComponent<GUICharacterPresetLoader>();
  presets->View = presets->gameObject();
  // The row fills its 700 by 170 parent from the bottom left corner, which is the corner the
  // preset buttons are anchored to.
  presets->Canvas = canvas.Element("MenuCanvas/NewCharacter/Presets/Row",
                                   RectDef{Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(), Vector2(700, 170)});
  presets->CharacterPresetPrefab = engine::Runtime::Current().GetTemplate(kPreset);
  presets->Description = canvas.AddText("MenuCanvas/NewCharacter/Description", "", 18, At(0, 15, 600, 30));
  GameObject* field = canvas.AddImage("MenuCanvas/NewCharacter/Name", nullptr, At(0, -50, 300, 44))->gameObject();
  auto* input = field->AddComponent<engine::InputField>();
  input->characterLimit = 20;
  input->textComponent = canvas.AddText("MenuCanvas/NewCharacter/Name/Text", "", 22, RectDef::Stretch());
  // The list gets the text the field writes into, not the InputField itself, so the typed name
  // reaches it through textComponent.
  list->NameInput = input->textComponent;
  Bound(canvas, "MenuCanvas/NewCharacter/Create", At(0, -120), "Create", root, {"CreateCharacter"});
  Bound(canvas, "MenuCanvas/NewCharacter/Back", At(0, -190), "Back", root, {"OpenPanelByName"}, "LoadCharacter");

  Page(canvas, menu, "EnterWorld");
  menu->CharacterName = canvas.AddText("MenuCanvas/EnterWorld/CharacterName", "", 30, At(0, 160, 500, 50));
  Bound(canvas, "MenuCanvas/EnterWorld/Start", At(0, 60), "Start", root, {"StartGameClick"});
  Bound(canvas, "MenuCanvas/EnterWorld/Host", At(0, -80), "Host online", root, {"HostGameOnline"});
  Bound(canvas, "MenuCanvas/EnterWorld/Back", At(0, -150), "Characters", root, {"OpenPanelByName"}, "LoadCharacter");

  // The room list: a refresh asks the matchmaker, a row per match answered; a row chosen joins.
  GameObject* find = Page(canvas, menu, "FindGame");
  canvas.AddText("MenuCanvas/FindGame/Title", "Online games", 40, At(0, 220, 600, 60));
  auto* rooms = find->AddComponent<GUIGameRoomLoader>();
  rooms->GameRoomPrefab = engine::Runtime::Current().GetTemplate(kRoom);
  // Room rows are 490 by 50, so this 500 by 250 area has the height of five rows.
  rooms->Canvas = canvas.Element("MenuCanvas/FindGame/Rooms",
                                 RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -160), Vector2(500, 250)})
                      ->GetComponent<engine::RectTransform>();
  // Refresh goes to the page, where the loader sits, while Back below goes to the manager on the
  // root.
  canvas.AddButton("MenuCanvas/FindGame/Refresh", At(-150, -200), "Refresh")->onClick.AddPersistent(find, "Refresh");
  Bound(canvas, "MenuCanvas/FindGame/Back", At(150, -200), "Back", root, {"StopFindGame", "BackInicio"});
  GameObject* connecting = Page(canvas, menu, "Connecting");
  auto* event = connecting->AddComponent<ConnectingEvent>();
  event->TextInfo = canvas.AddText("MenuCanvas/Connecting/Text", "Connecting...", 30, At(0, 0, 500, 50));
  event->Preloading = canvas.AddText("MenuCanvas/Connecting/Preloading", "...", 30, At(0, 60, 200, 50))->gameObject();
  Bound(canvas, "MenuCanvas/Connecting/Cancel", At(0, -100), "Cancel", root, {"ConnectingDeny", "BackInicio"});

  DailyGiftPage(canvas, menu, root);

  // Both lists are stored in the manager before BuildSurvivalLevelMenu receives it; keep this
  // order.
  menu->level0 = LevelList(canvas, "Level0");
  menu->level1 = LevelList(canvas, "Level1");
  BuildSurvivalLevelMenu(canvas, menu);
  BuildSurvivalShops(canvas, menu);
  root->AddComponent<MenuProbe>();
}

// Parenting the canvas to the game manager makes the texts live exactly as long as it does.
void BuildSurvivalGoldTexts(GameObject* gameManager) {
  kit::CanvasBuilder canvas("GoldCanvas", 2);
  canvas.root()->transform()->SetParent(gameManager->transform(), false);
  float y = -20;
  for (const char* name : {"GoldTexto", "TempoTexto"}) {
    const std::string frame = std::string("GoldCanvas/") + name + "BG";
    // Only the image component is switched off. The object stays active, so the text beneath it
    // can be shown on its own.
    canvas.AddImage(frame, nullptr, RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(20, y), Vector2(200, 36)})
        ->SetEnabled(false);
    engine::Text* text = canvas.AddText(frame + "/" + name, "", 22, RectDef::Stretch(), engine::TextAnchor::MiddleLeft);
    text->SetEnabled(false);
    // Comparing as string_view compares the characters; comparing the two pointers would not. The
    // time text gets no component here and stays empty until something fills it.
    if (std::string_view(name) == "GoldTexto") text->gameObject()->AddComponent<ShowGold>();
    // Frames are 36 high and 44 apart: the first starts at y = -20, the second at -64, with 8
    // between them.
    y -= 44;
  }
}

}  // namespace content
