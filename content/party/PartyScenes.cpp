/*
 * Builds the party hub's scenes: the menu with its pages, the two tournament results screens and a
 * small coin board. The builders create objects, store them in the fields of a controller
 * component and bind buttons to that controller's methods by name. Pages start hidden, and their
 * order in the menu's lists is what gives them their numbers. The results screens share one
 * builder and differ in their component and slot names. The board builds its own canvas, with the
 * same kind of clock, scores and end panel as the other matches.
 */
#include "content/party/PartyScenes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/party/MatchCanvas.h"
#include "content/party/OutcomeProbe.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "party/hub/BigTournament.h"
#include "party/hub/CaseScript.h"
#include "party/hub/ChoseButtonScript.h"
#include "party/hub/LockButton.h"
#include "party/hub/MenuController.h"
#include "party/hub/PartyBoard.h"
#include "party/hub/PartyRules.h"
#include "party/hub/PartyWalker.h"
#include "party/hub/RandomLevel.h"
#include "party/hub/RandomLevelTanks.h"
#include "party/hub/TournamentScript.h"
#include "party/hub/TournamentScriptVS.h"
#include "services/AdsControl.h"
#include "services/ButtonKongzhi.h"
#include "services/InTextLanguage.h"
#include "services/Moregames.h"
#include "services/Options.h"
#include "services/OptionsIntro.h"
#include "services/RateScript.h"
#include "services/Service.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::RectDef;

// The games of the random tournament: three whose points go to the one results screen and
// that end even while the humans sit still (a run, a clock, a clock).
constexpr std::array<const char*, 3> kRandomGames = {"SampleScene", "BoxGame", "SeaBattle"};

// The board's walkers and coins have separate layers, so that a bot's sensor can search for coins
// alone.
constexpr int kPlayerLayer = 8;
constexpr int kCoinLayer = 9;

using party_match::AnimClip;
using party_match::Clip;
using party_match::WalkerBody;

// A plainer camera than the matches use: it does not fit its width to the window and has no audio
// source, so a scene that needs one adds it.
GameObject* PartyCamera() {
  GameObject* camera = kit::MainCamera({0, 0, -10});
  camera->AddComponent<Service>();
  return camera;
}


RectDef At(float x, float y, float w = 160, float h = 60) { return RectDef::Centered({x, y}, {w, h}); }

// The method is given as text, so the compiler does not check it; its spelling has to match a
// method that the target can receive. The button is returned for callers that add more to it.
engine::Button* Bound(kit::CanvasBuilder& canvas, std::string_view path, const RectDef& rect, GameObject* target,
                      const char* method, std::string label = {}) {
  engine::Button* button = canvas.AddButton(path, rect, std::move(label));
  button->onClick.AddPersistent(target, method);
  return button;
}

// The page is hidden as soon as it is made; its children can still be added, and they appear
// together once the page is switched on.
GameObject* Page(kit::CanvasBuilder& canvas, const char* path) {
  GameObject* page = canvas.Element(path, RectDef::Stretch());
  page->SetActive(false);
  return page;
}

// ---- the menu ---------------------------------------------------------------------------

struct GameEntry {
  // Serves as path segment and caption too, so changing it alters the unlock name along with what
  // the player reads.
  const char* button;   // the object name, which is also the game's unlock name
  const char* handler;
  // True puts a lock button over the game's button.
  bool locked;
};
// The order is the order on screen: entries fill a grid of seven columns, so these fourteen make
// two full rows.
constexpr GameEntry kGames[] = {
    {"FootBall", "SoccerGameButton", false},   {"PushBady", "SumoGameButton", false},
    {"SeaBattle", "SeaBattleGameButton", true}, {"Ghost", "GhostGameButton", false},
    {"TanBall", "BumperGameButton", false},    {"Colors", "ColorGameButton", false},
    {"Mora", "BoxGameButton", false},          {"NinjaGame", "NinjaGameButton", true},
    {"ChickenGame", "ChickenGameButton", false}, {"BankGame", "BankGameButton", true},
    {"BombGame", "BombGameButton", false},     {"RunAnte", "StickmanRun", false},
    {"Tanks", "TankGameButton", true},         {"RacingCar", "RaceGameButton", false},
};

// Builds the four set-up pages behind the tournament choices and stores each in its own field of
// the menu. They are not part of the numbered page list, so adding one here does not shift the
// page numbers.
void MenuSetUpPages(kit::CanvasBuilder& canvas, MenuController* menu) {
  // Random tournament: three slots named in the scene.
  GameObject* random = Page(canvas, "Canvas/RandomCase");
  random->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* box = random->AddComponent<CaseScript>();
  box->ScrollSound = Clip("CaseScroll", 0.5f);
  box->OpenSound = Clip("CaseOpen", 0.3f);
  // Pointers to the three separate fields, so that the loop can fill Level1 to Level3 by index.
  engine::Ref<GameObject>* slots[] = {&box->Level1, &box->Level2, &box->Level3};
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = canvas.Element("Canvas/RandomCase/Slot" + std::to_string(i + 1), At(-200.0f + 200 * i, 0));
    slot->AddComponent<RandomLevel>()->LevelName = kRandomGames[static_cast<size_t>(i)];
    *slots[i] = slot;
  }
  menu->RandomCamera = random;

  // Random tanks: three different tank maps.
  GameObject* tanks = Page(canvas, "Canvas/RandomTanksCase");
  tanks->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* tankBox = tanks->AddComponent<CaseScript>();
  // The same case script serves both draws; this flag marks the one for tanks.
  tankBox->IsTanks = true;
  tankBox->ScrollSound = Clip("CaseScroll", 0.5f);
  tankBox->OpenSound = Clip("CaseOpen", 0.3f);
  // Keeps the slots' components for the second pass further down.
  std::array<RandomLevelTanks*, 3> tankSlots{};
  engine::Ref<GameObject>* tankRefs[] = {&tankBox->Level1, &tankBox->Level2, &tankBox->Level3};
  for (int i = 0; i < 3; ++i) {
    std::string path = "Canvas/RandomTanksCase/Slot" + std::to_string(i + 1);
    canvas.AddImage(path, nullptr, At(-200.0f + 200 * i, 0));
    GameObject* slot = canvas.Element(path);
    auto* level = slot->AddComponent<RandomLevelTanks>();
    // One sprite for each map, in map order, so the index in LevelSprite equals the map number.
    // The sprites have no picture here; the name is what tells them apart.
    for (int m = 0; m < RandomLevelTanks::kMaps; ++m) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = RandomLevelTanks::MapName(m);
      level->LevelSprite.push_back(sprite);
    }
    // Exactly one of the three flags is true on a slot, which tells the component its place.
    level->IsLevel1 = i == 0;
    level->IsLevel2 = i == 1;
    level->IsLevel3 = i == 2;
    tankSlots[static_cast<size_t>(i)] = level;
    *tankRefs[i] = slot;
  }
  // A second pass, because the first slot needs the second one's object, which does not exist yet
  // while the first is being built. Each slot gets both references, including the one to itself.
  for (RandomLevelTanks* level : tankSlots) {
    level->Level1 = tankSlots[0]->gameObject();
    level->Level2 = tankSlots[1]->gameObject();
  }
  menu->RandomTanksCamera = tanks;

  // Five games picked by the players.
  GameObject* bigPage = Page(canvas, "Canvas/BigTournament");
  bigPage->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* big = bigPage->AddComponent<BigTournament>();
  big->ButtonSound = Clip("Pick");
  big->ButtonSoundBack = Clip("Clear");
  // One choice on the page. A named level stands for one fixed scene; race, run and tanks leave
  // the name empty and set their flag instead.
  struct Pick {
    const char* name;
    const char* level;
    bool race, run, tanks;
  };
  const Pick picks[] = {{"Chicken", "ChikkenGame", false, false, false}, {"Bank", "BankGame", false, false, false},
                        {"Paint", "ColorDash", false, false, false},     {"Box", "BoxGame", false, false, false},
                        {"Sea", "SeaBattle", false, false, false},       {"Bomb", "BomberGame", false, false, false},
                        {"Ghost", "Ghost", false, false, false},         {"Sumo", "Sumo", false, false, false},
                        {"Ninja", "Ninja", false, false, false},         {"Bumper", "Bumpercar", false, false, false},
                        {"Race", "", true, false, false},                {"Run", "", false, true, false},
                        {"Tank", "", false, false, true}};
  int k = 0;
  for (const Pick& p : picks) {
    std::string path = std::string("Canvas/BigTournament/") + p.name;
    // Seven picks in a row: the last one has k = 12, so it is in column 5 of row 1, at x -390 +
    // 650 = 260 and y 0.
    engine::Button* button = canvas.AddButton(path, At(-390.0f + 130 * (k % 7), 120.0f - 120 * (k / 7), 120, 100), p.name);
    ++k;
    auto* pick = button->gameObject()->AddComponent<ChoseButtonScript>();
    pick->MyLevelName = p.level;
    pick->IsRace = p.race;
    pick->IsRun = p.run;
    pick->IsTanks = p.tanks;
    pick->BT = big;
    // Empty until a pick is made, and handed to the pick's script so that it can write into it.
    pick->Mytext = canvas.AddText(path + "/Number", "", 20, At(40, 30, 40, 40));
    // The click goes to the script on the button itself, which knows its level; Clear and Back
    // below go to the page and to the menu.
    button->onClick.AddPersistent(button->gameObject(), "MyButton");
  }
  Bound(canvas, "Canvas/BigTournament/Clear", At(-100, -260), bigPage, "ClearLevels", "Clear");
  Bound(canvas, "Canvas/BigTournament/Back", At(100, -260), menu->gameObject(), "BackToTournaments", "Back");
  menu->BigTournamentCamera = bigPage;

  // Three team games.
  GameObject* vsPage = Page(canvas, "Canvas/VSTournament");
  vsPage->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* vs = vsPage->AddComponent<VsTournamentScript>();
  vs->ButtonSound = Clip("Pick");
  vs->ButtonSoundBack = Clip("Clear");
  const std::pair<const char*, const char*> teamGames[] = {
      {"Flag1", "TankFlag1"}, {"Flag2", "TankFlag2"}, {"Flag3", "TankFlag3"}, {"Soccer", "Soccer"}};
  // The counter is used again for this page's single row, so it has to go back to zero.
  k = 0;
  for (auto [name, level] : teamGames) {
    std::string path = std::string("Canvas/VSTournament/") + name;
    engine::Button* button = canvas.AddButton(path, At(-300.0f + 200 * k++, 60, 160, 100), name);
    auto* pick = button->gameObject()->AddComponent<ChoseButtonScript>();
    pick->MyLevelName = level;
    // Team picks set this flag and refer to the team script through VSScript, where the picks of
    // the five-game page use BT.
    pick->IsVS = true;
    pick->VSScript = vs;
    pick->Mytext = canvas.AddText(path + "/Number", "", 20, At(50, 30, 40, 40));
    button->onClick.AddPersistent(button->gameObject(), "MyButton");
  }
  Bound(canvas, "Canvas/VSTournament/Clear", At(-100, -260), vsPage, "ClearLevels", "Clear");
  Bound(canvas, "Canvas/VSTournament/Back", At(100, -260), menu->gameObject(), "BackToTournamentsVS", "Back");
  menu->VSTournamentCamera = vsPage;
}

// A label in the hub's language (the intro always stores "ChinaS"), English for the others.
engine::Text* Label(kit::CanvasBuilder& canvas, const std::string& path, const char* english, const char* chinese,
                    int size, const RectDef& rect) {
  // The English text is on the label from the start, before the language component has had a
  // chance to replace it.
  engine::Text* text = canvas.AddText(path, english, size, rect);
  auto* language = text->gameObject()->AddComponent<InTextLanguage>();
  // Goes through the nine fields by pointer, so that one string fills them all; another language
  // field has to be added to this list or it stays empty.
  for (std::string* field : {&language->Russian, &language->English, &language->Spanish, &language->Portuguese,
                             &language->Turkish, &language->Japan, &language->Korean, &language->Deutsch,
                             &language->French})
    *field = english;
  // The same text serves both Chinese fields.
  language->ChinaS = chinese;
  language->ChinaT = chinese;
  return text;
}

// A bound button that also carries a ButtonKongzhi component. The options and the rating prompt
// use it, while the menu's pages use Bound alone.
engine::Button* Pressable(kit::CanvasBuilder& canvas, std::string_view path, const RectDef& rect, GameObject* target,
                          const char* method, std::string label) {
  engine::Button* button = Bound(canvas, path, rect, target, method, std::move(label));
  button->gameObject()->AddComponent<ButtonKongzhi>();
  return button;
}

// The options of the party screens: a button at the top right opens the panel with the sound
// and vibration toggles, the home button that leaves the party hub, and the close button. The
// panel covers the whole screen, so a tap on it never reaches the page below.
void MenuOptions(kit::CanvasBuilder& canvas) {
  // The component lives on an object of its own and not on the panel, so it stays active while the
  // panel is hidden and can answer the button that opens it.
  GameObject* go = GameObject::Create("Options");
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* options = go->AddComponent<Options>();
  options->ButtonSound = Clip("ButtonSound", 0.2f);
  options->ButtonBackSound = Clip("ButtonBack", 0.2f);
  options->OpenOptionsSound = Clip("OpenOptions", 0.4f);
  Pressable(canvas, "Canvas/OptionsButton", At(420, 275, 100, 60), go, "OpenOption", "Options");

  GameObject* panel = canvas.AddImage("Canvas/OptionsPanel", nullptr, RectDef::Stretch())->gameObject();
  Label(canvas, "Canvas/OptionsPanel/Title", "Options", "设置", 40, At(0, 200, 400, 60));
  // Makes one half of a toggle. The caption tells the present state and the method changes it, so
  // the button that reads "Sound on" calls OffAllSound.
  auto toggle = [&](const char* name, float x, const char* method, const char* label) {
    return Pressable(canvas, std::string("Canvas/OptionsPanel/") + name, At(x, 60, 200, 70), go, method, label)
        ->gameObject();
  };
  // The on and off buttons of a pair share one position, so only one of them should be active at a
  // time.
  options->SoundButtonOn = toggle("SoundOn", -140, "OffAllSound", "Sound on");
  options->SoundButtonOff = toggle("SoundOff", -140, "OnAllSound", "Sound off");
  options->VButtonOn = toggle("VibrationOn", 140, "OffVibration", "Vibration on");
  options->VButtonOff = toggle("VibrationOff", 140, "OnVibration", "Vibration off");
  // The scene starts with the "on" halves showing; both halves are in the component's fields, so
  // it can swap them.
  options->SoundButtonOff->SetActive(false);
  options->VButtonOff->SetActive(false);
  Pressable(canvas, "Canvas/OptionsPanel/Home", At(-140, -120, 200, 70), go, "ToHome", "Home");
  Pressable(canvas, "Canvas/OptionsPanel/Close", At(140, -120, 200, 70), go, "CloseOptionsPanel", "Close");
  panel->SetActive(false);
  options->OptionsPanel = panel;
}

// The rating prompt: nothing shows until the prompt is due; then the backdrop, the texts and
// the rate button with "later" the first time and "no" after a "later". Every button of it
// closes it; rating opens the game's store page.
void RatePrompt(kit::CanvasBuilder& canvas) {
  // The holder stays active so that its rating script can run; it is the backdrop and its contents
  // that are hidden.
  GameObject* holder = canvas.Element("Canvas/RatePanel", RectDef::Stretch());
  holder->AddComponent<engine::AudioSource>()->playOnAwake = false;
  holder->AddComponent<Moregames>();  // the configured store page
  auto* rate = holder->AddComponent<RateScript>();
  rate->ButtonSound = Clip("ButtonSound", 0.2f);
  rate->ButtonBack = Clip("ButtonBack", 0.2f);
  rate->OpenPanelSound = Clip("OpenRate", 0.4f);
  // The texts and buttons have paths below the backdrop, so none of them can be seen unless the
  // backdrop is active as well.
  GameObject* backdrop = canvas.AddImage("Canvas/RatePanel/Backdrop", nullptr, RectDef::Stretch())->gameObject();
  GameObject* first =
      Label(canvas, "Canvas/RatePanel/Backdrop/Ask", "Do you enjoy the party games? Rate us!", "喜欢这些游戏吗？给我们评分吧！",
            30, At(0, 120, 700, 80))
          ->gameObject();
  GameObject* again = Label(canvas, "Canvas/RatePanel/Backdrop/AskAgain", "Would you rate us now?",
                            "现在给我们评分好吗？", 30, At(0, 120, 700, 80))
                          ->gameObject();
  engine::Button* rateNow = Pressable(canvas, "Canvas/RatePanel/Backdrop/Rate", At(-160, -60, 220, 70), holder,
                                      "RateNow", "Rate");
  // A second handler on the same button: one click runs both RateNow and GoMarket on the holder.
  rateNow->onClick.AddPersistent(holder, "GoMarket");
  engine::Button* later = Pressable(canvas, "Canvas/RatePanel/Backdrop/Later", At(160, -60, 220, 70), holder, "Later",
                                    "Later");
  // "No" takes the same place as "Later", so the two are alternatives and must not be shown
  // together.
  engine::Button* no = Pressable(canvas, "Canvas/RatePanel/Backdrop/No", At(160, -60, 220, 70), holder, "NoThanks",
                                 "No, thanks");
  for (GameObject* go : {backdrop, first, again, rateNow->gameObject(), later->gameObject(), no->gameObject()})
    go->SetActive(false);
  // Each list is what one form of the prompt shows. The backdrop and the rate button are in both;
  // only the question differs. "Later" and "No" are kept out of the lists and have fields of their
  // own.
  rate->Text1 = {backdrop, first, rateNow->gameObject()};
  rate->Text2 = {backdrop, again, rateNow->gameObject()};
  rate->LaterButton = later->gameObject();
  rate->NoButton = no->gameObject();
  // A Ref and not a raw pointer is captured, so the listener can test whether the backdrop still
  // exists when the click comes.
  engine::Ref<GameObject> shown = backdrop;
  // Hiding the backdrop hides everything below it, but the children keep their own active flags,
  // so the next showing must not count on them being off.
  for (engine::Button* button : {rateNow, later, no})
    button->onClick.AddListener([shown] {
      if (shown) shown->SetActive(false);
    });
}

}  // namespace

// Builds the menu scene. The controller comes first, because the buttons are bound to it as they
// are made; its fields are filled as the pages appear, and the page list is set once all six
// exist.
void BuildPartyMenu() {
  PartyCamera();
  party_match::Services();
  GameObject* controller = GameObject::Create("MenuController");
  controller->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* menu = controller->AddComponent<MenuController>();
  menu->ButtonSound = Clip("ButtonSound", 0.2f);
  menu->ButtonBack = Clip("ButtonBack", 0.2f);
  menu->LockSound = Clip("LockSound", 0.6f);

  kit::CanvasBuilder canvas("Canvas");
  GameObject* m = controller;

  // Page 0: the games.
  GameObject* games = Page(canvas, "Canvas/Games");
  int k = 0;
  for (const GameEntry& g : kGames) {
    std::string path = std::string("Canvas/Games/") + g.button;
    // The fourteen games use columns at x -390 to 390 and rows at y 120 and -10, which leaves a
    // gap of 10 between neighbours across and 20 down.
    Bound(canvas, path, At(-390.0f + 130 * (k % 7), 120.0f - 130 * (k / 7), 120, 110), m, g.handler, g.button);
    ++k;
    if (g.locked) {
      // A child that stretches over the whole game button, so a tap lands on the lock instead of
      // on the game.
      engine::Button* lock = canvas.AddButton(path + "/Lock", RectDef::Stretch());
      lock->gameObject()->AddComponent<LockButton>();
    }
  }
  Bound(canvas, "Canvas/Games/Tournament", At(0, -220, 300, 80), m, "TournamentButton", "Tournament");

  // Page 1: how many play.
  GameObject* players = Page(canvas, "Canvas/Players");
  const char* counts[] = {"One", "Two", "Three", "Four"};
  // The handler names are joined from the index, Player1 to Player4, so they must follow this
  // pattern in the controller. The joined string is a temporary that lives until the end of the
  // statement.
  for (int i = 0; i < 4; ++i)
    Bound(canvas, std::string("Canvas/Players/") + counts[i], At(-270.0f + 180 * i, 40), m,
          ("Player" + std::to_string(i + 1)).c_str(), counts[i]);
  Bound(canvas, "Canvas/Players/Back", At(0, -220), m, "BackToMainMenu", "Back");

  // The bots page.
  GameObject* bots = Page(canvas, "Canvas/Bots");
  Bound(canvas, "Canvas/Bots/Yes", At(-120, 0), m, "NeedBotYes", "Bots");
  Bound(canvas, "Canvas/Bots/No", At(120, 0), m, "NeedBotNo", "No bots");
  // Has a field of its own and no page number, so it is not found in the page list.
  menu->BotsCam = bots;

  // Page 2: run maps.
  GameObject* run = Page(canvas, "Canvas/RunMaps");
  // Counts from 1 because the number goes into the path, the handler and the caption; only the
  // position uses i - 1, which gives x -270 to 270.
  for (int i = 1; i <= 4; ++i)
    Bound(canvas, "Canvas/RunMaps/Map" + std::to_string(i), At(-270.0f + 180 * (i - 1), 40), m,
          ("RunMap" + std::to_string(i)).c_str(), std::to_string(i));
  Bound(canvas, "Canvas/RunMaps/Back", At(0, -220), m, "BackToPlayers", "Back");

  // Page 3: tank maps, three tabs over three groups (the second tab shows the third group).
  GameObject* tank = Page(canvas, "Canvas/TankMaps");
  const char* tabs[] = {"Standing", "Deathmatch", "Flag"};
  const char* tabHandlers[] = {"GameMode1Tank", "GameMode2Tank", "GameMode3Tank"};
  for (int t = 0; t < 3; ++t) {
    std::string path = std::string("Canvas/TankMaps/Tab") + tabs[t];
    Bound(canvas, path, At(-200.0f + 200 * t, 220), m, tabHandlers[t], tabs[t]);
    // Each tab has a "Yes" mark for chosen and a "No" mark for not chosen. Both arrays follow the
    // order of the tabs, and the first tab starts as the chosen one.
    menu->GameModeTankNo[static_cast<size_t>(t)] = canvas.Element(path + "/No");
    menu->GameModeTankYes[static_cast<size_t>(t)] = canvas.Element(path + "/Yes");
    menu->GameModeTankYes[static_cast<size_t>(t)]->SetActive(t == 0);
    menu->GameModeTankNo[static_cast<size_t>(t)]->SetActive(t != 0);
  }
  GameObject* standing = canvas.Element("Canvas/TankMaps/Standing", RectDef::Stretch());
  // Eight maps in one row: the last is at x -390 + 110 * 7 = 380, and the buttons are 100 wide to
  // fit the step of 110.
  for (int i = 1; i <= 8; ++i)
    Bound(canvas, "Canvas/TankMaps/Standing/Map" + std::to_string(i), At(-390.0f + 110 * (i - 1), 40, 100, 80), m,
          ("TankButton" + std::to_string(i)).c_str(), std::to_string(i));
  GameObject* deathmatch = canvas.Element("Canvas/TankMaps/Deathmatch", RectDef::Stretch());
  for (int i = 1; i <= 2; ++i)
    Bound(canvas, "Canvas/TankMaps/Deathmatch/Map" + std::to_string(i), At(-100.0f + 200 * (i - 1), 40), m,
          ("TankButtonDeath" + std::to_string(i)).c_str(), std::to_string(i));
  GameObject* flag = canvas.Element("Canvas/TankMaps/Flag", RectDef::Stretch());
  for (int i = 1; i <= 3; ++i)
    Bound(canvas, "Canvas/TankMaps/Flag/Map" + std::to_string(i), At(-200.0f + 200 * (i - 1), 40), m,
          ("TankButtonFlag" + std::to_string(i)).c_str(), std::to_string(i));
  // Only the standing maps stay active, which agrees with the first tab being marked as chosen.
  deathmatch->SetActive(false);
  flag->SetActive(false);
  // This list is not in tab order: the flag maps are at index 1 and the deathmatch maps at index
  // 2. Sorting it to match the tabs would change which group an index means.
  menu->TankMaps = {standing, flag, deathmatch};
  Bound(canvas, "Canvas/TankMaps/Back", At(0, -220), m, "BackToPlayers", "Back");

  // Page 4: race maps and the race mode.
  GameObject* race = Page(canvas, "Canvas/RaceMaps");
  // Six maps at steps of 150, from x -375 to 375, with one set of buttons for both race modes;
  // choosing a mode does not need another group as it does for the tanks.
  for (int i = 1; i <= 6; ++i)
    Bound(canvas, "Canvas/RaceMaps/Map" + std::to_string(i), At(-375.0f + 150 * (i - 1), 40, 130, 80), m,
          ("RaceButton" + std::to_string(i)).c_str(), std::to_string(i));
  const char* modes[] = {"Plain", "Elimination"};
  const char* modeHandlers[] = {"GameMode1Race", "GameMode2Race"};
  for (int t = 0; t < 2; ++t) {
    std::string path = std::string("Canvas/RaceMaps/") + modes[t];
    Bound(canvas, path, At(-120.0f + 240 * t, 220), m, modeHandlers[t], modes[t]);
    menu->GameModeRaceNo[static_cast<size_t>(t)] = canvas.Element(path + "/No");
    menu->GameModeRaceYes[static_cast<size_t>(t)] = canvas.Element(path + "/Yes");
    // As with the tank tabs, the first mode starts as the chosen one.
    menu->GameModeRaceYes[static_cast<size_t>(t)]->SetActive(t == 0);
    menu->GameModeRaceNo[static_cast<size_t>(t)]->SetActive(t != 0);
  }
  Bound(canvas, "Canvas/RaceMaps/Back", At(0, -220), m, "BackToPlayers", "Back");

  // Page 5: the four tournaments.
  GameObject* tournaments = Page(canvas, "Canvas/Tournaments");
  Bound(canvas, "Canvas/Tournaments/Random", At(-300, 60), m, "TournamentRandom", "Random");
  Bound(canvas, "Canvas/Tournaments/RandomTanks", At(-100, 60), m, "TournamentTanksRandom", "Random tanks");
  Bound(canvas, "Canvas/Tournaments/Big", At(100, 60), m, "TournamentBigButton", "Five games");
  engine::Button* vs = Bound(canvas, "Canvas/Tournaments/VS", At(300, 60), m, "TournamentVSButton", "Teams");
  // Stands at the same spot as the team button and starts hidden, so one can take the other's
  // place when teams are not on offer.
  GameObject* vsGrey = canvas.Element("Canvas/Tournaments/VSGrey", At(300, 60));
  vsGrey->SetActive(false);
  menu->VSButton = {vs->gameObject()};
  menu->VSblackButton = vsGrey;
  Bound(canvas, "Canvas/Tournaments/Back", At(0, -220), m, "BackToPlayers", "Back");

  // The index here is the page number used in the headings above: 0 games, 1 players, 2 run, 3
  // tanks, 4 race, 5 tournaments. Inserting a page in the middle would renumber those after it.
  menu->Cam = {games, players, run, tank, race, tournaments};
  MenuSetUpPages(canvas, menu);
  // The options and the rating prompt are added after the pages that they have to cover.
  MenuOptions(canvas);
  RatePrompt(canvas);
}

// ---- the results screens ----------------------------------------------------------------

namespace {

constexpr const auto& kColours = PartyRules::kColourNames;

// Fills a results screen for either kind of tournament through their common base. The slot names
// become object names, and the outcome probe reads the winner from the name of the confetti's
// parent, so renaming a slot also changes the trace. Slot i matches index i in the screen's
// arrays.
void BuildResults(TournamentResults* screen, const std::array<const char*, 4>& slotNames) {
  screen->gameObject()->AddComponent<TournamentOutcomeProbe>();
  screen->CountPlusSound = Clip("CountPlusSound", 0.6f);
  screen->LuserSound = Clip("LuserSound", 0.8f);
  screen->WinnerSound = Clip("WinnerSound", 2.0f);
  screen->ButtonSound = Clip("ButtonSound", 0.2f);
  // The label template gets a canvas of its own, rooted at its own object, so that copies do not
  // depend on the scene's canvas.
  screen->TextPrefab = engine::Runtime::Current().BuildTemplate([] {
    kit::CanvasBuilder label(GameObject::Create("PlusLabel"));
    label.AddText("PlusLabel/Text", "", 36, At(0, 40, 120, 50));
  });
  kit::CanvasBuilder canvas("Canvas");
  for (size_t i = 0; i < 4; ++i) {
    std::string slot = std::string("Canvas/") + slotNames[i];
    GameObject* figure = canvas.Element(slot + "/Figure", At(-360.0f + 240 * i, 40, 200, 300));
    auto* anim = figure->AddComponent<engine::Animation>();
    // Every figure gets the same nine clips: five win dances, three sad ones and "Winner". They
    // are told apart by name, so the numbering from 1 matters.
    for (int d = 1; d <= 5; ++d) anim->AddClip(AnimClip(("WinDance" + std::to_string(d)).c_str(), 2), {});
    for (int s = 1; s <= 3; ++s) anim->AddClip(AnimClip(("SadAnimation" + std::to_string(s)).c_str(), 2), {});
    anim->AddClip(AnimClip("Winner", 3), {});
    screen->Anim[i] = anim;
    // The cover is centred on the figure and 20 larger both ways, so it reaches 10 beyond each
    // edge.
    screen->BlackLight[i] = canvas.AddImage(slot + "/Cover", nullptr, At(-360.0f + 240 * i, 40, 220, 320))->gameObject();
    // Pairs each of the screen's arrays with its path ending, so one loop body fills all three.
    // The marks share a position and start hidden; the active flag of a confetti object is also
    // what the outcome probe takes as the sign of a winner.
    for (auto [list, name] : {std::pair{&screen->PlusObj, "/Plus"}, std::pair{&screen->Stars, "/Stars"},
                              std::pair{&screen->Confetti, "/Confetti"}}) {
      GameObject* mark = canvas.Element(slot + name, At(-360.0f + 240 * i, 200, 100, 60));
      mark->SetActive(false);
      (*list)[i] = mark;
    }
    screen->CountText[i] = canvas.AddText(slot + "/Count", "0", 40, At(-360.0f + 240 * i, -160, 160, 60));
  }
  GameObject* button = canvas.AddButton("Canvas/Menu", At(0, -260, 240, 70), "Menu")->gameObject();
  button->GetComponent<engine::Button>()->onClick.AddPersistent(screen->gameObject(), "MainMenuButton");
  // Hidden at first and kept in ButtonMenu, so the player cannot leave by it until it is switched
  // on.
  button->SetActive(false);
  screen->ButtonMenu = button;
}

}  // namespace

void BuildTournamentScene() {
  PartyCamera();
  party_match::Services();
  GameObject* go = GameObject::Create("Tournament");
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  // The slots are named by the plain colours, so the probe reports them as they are.
  BuildResults(go->AddComponent<TournamentScript>(), kColours);
}

void BuildTournamentSceneVS() {
  PartyCamera();
  party_match::Services();
  GameObject* go = GameObject::Create("Tournament");
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  // Four slots for two teams: the first and last are red and the middle two blue. The closing
  // letter keeps the object names distinct, and the probe cuts it off to get the team's colour.
  BuildResults(go->AddComponent<TournamentScriptVS>(), {"RedA", "BlueA", "BlueB", "RedB"});
}

// ---- the exercise board -----------------------------------------------------------------

namespace {

// Makes one walker, for a person or a bot, and leaves it inactive. The bot differs only in its
// flag and its coin sensor; it gets the axis names of its seat like a human walker.
PartyWalker* BoardWalker(const char* name, Vector2 at, bool bot, int seat) {
  GameObject* go = WalkerBody(name, kPlayerLayer, at, 4);
  auto* walker = go->AddComponent<PartyWalker>();
  walker->MoveSpeed = 3;
  walker->IsAIPlayer = bot;
  walker->SeekLow = 0.8f;
  walker->SeekHigh = 1.0f;
  walker->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
  walker->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
  walker->Step1 = Clip("Step1", 0.1f);
  walker->Step2 = Clip("Step2", 0.1f);
  if (bot) {
    // The sensor searches the coins' layer only, never the walkers' own.
    auto* sensor = go->AddComponent<GameObjectSens>();
    sensor->checkRadius = 20;
    // The mask has the single bit 9 set, which is 512.
    sensor->CheckLayers = 1 << kCoinLayer;
    walker->CheckTarget = sensor;
  }
  go->SetActive(false);
  return walker;
}

}  // namespace

void BuildPartyBoard() {
  engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
  engine::LayerMask::SetLayerName(kCoinLayer, "Coin");
  GameObject* camera = PartyCamera();
  camera->AddComponent<engine::AudioSource>()->playOnAwake = false;
  // The controller sits on the camera object, which is why the end buttons further down are bound
  // to the camera.
  auto* game = camera->AddComponent<PartyBoardController>();
  game->ButtonSound = Clip("ButtonSound", 0.2f);
  game->SoundGo = Clip("SoundGo", 1.0f);
  game->TimerSound = Clip("TimerSound", 2.0f);
  party_match::Services();

  kit::Walls2D({16, 10}, 1, {.name = "Wall", .layer = 0});
  // Indexed by seat: top left, top right, bottom left, bottom right.
  const Vector2 corners[] = {{-6, 3.5f}, {6, 3.5f}, {-6, -3.5f}, {6, -3.5f}};
  for (int seat = 0; seat < 4; ++seat) {
    // From seat 1 on, a human walker and a bot share a name and a corner, and the bot is stored
    // one index lower. Both start inactive, so only one of each pair should be switched on.
    game->Player[static_cast<size_t>(seat)] =
        BoardWalker(PartyRules::kPlayerNames[static_cast<size_t>(seat)], corners[seat], false, seat)->gameObject();
    if (seat > 0)
      game->AiPlayer[static_cast<size_t>(seat - 1)] =
          BoardWalker(PartyRules::kPlayerNames[static_cast<size_t>(seat)], corners[seat], true, seat)->gameObject();
  }
  // The spots a coin may take, given to each coin. The first three are also the starting
  // positions, so the list must hold at least three entries.
  const std::vector<engine::Vector3> places = {{0, 0, 0},  {-4, 2, 0}, {4, -2, 0}, {3, 3, 0},
                                               {-3, -3, 0}, {5, 1, 0},  {-5, -1, 0}, {0, 4, 0}};
  for (int c = 0; c < 3; ++c) {
    GameObject* coin = kit::Box2D({.name = "Coin", .tag = "Coin", .layer = kCoinLayer,
                                   .position = Vector2(places[static_cast<size_t>(c)].x, places[static_cast<size_t>(c)].y),
                                   .size = {0.5f, 0.5f}, .trigger = true});
    auto* pick = coin->AddComponent<BoardCoin>();
    pick->Places = places;
    // Coins 0, 1 and 2 start with Next at 3, 4 and 5, so no two of them begin by aiming at the
    // same place. The remainder keeps the index valid if the list becomes shorter.
    pick->Next = (3 + c) % static_cast<int>(places.size());
  }

  kit::CanvasBuilder canvas("Canvas");
  game->TimerText.push_back(canvas.AddText("Canvas/Timer", "00 : 20", 40, At(0, 290, 240, 60)));
  for (size_t seat = 0; seat < 4; ++seat) {
    game->ColorText[seat] = canvas.AddText(std::string("Canvas/Score") + kColours[seat], "0", 32,
                                           At(-360.0f + 240 * seat, 240, 120, 50));
    // The banners overlap each other and the tie at one spot, and each is hidden separately from
    // the panel around it.
    GameObject* banner = canvas.Element(std::string("Canvas/GameOver/") + kColours[seat] + "Win", At(0, 80, 400, 80));
    banner->SetActive(false);
    game->WinObject[seat] = banner;
  }
  GameObject* panel = canvas.Element("Canvas/GameOver", RectDef::Stretch());
  GameObject* tie = canvas.Element("Canvas/GameOver/Tie", At(0, 80, 400, 80));
  tie->SetActive(false);
  GameObject* buttons = canvas.Element("Canvas/GameOver/Buttons", RectDef::Stretch());
  Bound(canvas, "Canvas/GameOver/Buttons/Menu", At(-120, -120), camera, "MainMenuButton", "Menu");
  Bound(canvas, "Canvas/GameOver/Buttons/Restart", At(120, -120), camera, "RestartButton", "Again");
  buttons->SetActive(false);
  // Hidden last, after its contents are in place; the controller needs the three references below
  // to bring the panel, the tie and the buttons back.
  panel->SetActive(false);
  game->GameOverPanel = panel;
  game->GameOverTie = tie;
  game->GameOverButtons = buttons;
  GameObject* go = canvas.Element("Canvas/Go", At(0, 0, 300, 120));
  go->SetActive(false);
  game->TimerAnimation = go;
  GameObject* music = GameObject::Create("BGMusic");
  music->AddComponent<engine::AudioSource>()->clip = Clip("BoardMusic", 30);
  game->BGMusic = music;
}

}  // namespace content
