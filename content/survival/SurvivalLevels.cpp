/*
 * Builds the level and mode parts of the menu and the play HUD from the table "survival/levels".
 * LoadModes reads the table anew for each of the two public functions, and Goals picks a mode's
 * goal list by its index. The menu half makes the level buttons, the mode page and the chosen-mode
 * label; the HUD half hands the same goals to the HUD and fills the pause and win pages. Buttons
 * call their targets by method name, so the component with that method has to sit on the target
 * object.
 */
#include "content/survival/SurvivalLevels.h"

#include <string>
#include <vector>

#include "content/kit/MapTable.h"
#include "content/survival/LevelProbe.h"
#include "content/survival/SurvivalButtons.h"
#include "engine/core/TextForm.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/GUILevelPresetSelector.h"
#include "survival/manage/GUILevelPresetsLoader.h"
#include "survival/manage/GameMenuCanvas.h"
#include "survival/manage/GameResult.h"
#include "survival/manage/LevelManager.h"
#include "survival/manage/LevelSelectMode0.h"
#include "survival/manage/LevelShow_Qel.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::RectDef;

// One "Mode" entry of the table. The index, not the position in the table, ties it to a level list
// and to the HUD's goals.
struct Mode {
  std::string name;
  int index = 0;
  std::string scene;
  std::vector<int> goals;
};

// Goals are split at spaces, and empty words from double spaces are skipped. A bad word is
// reported and dropped, so "5 x 10" gives 5 and 10, and the 10 moves up one place.
std::vector<Mode> LoadModes() {
  std::vector<Mode> out;
  const kit::MapTable table = kit::MapTable::Load("survival/levels");
  for (const kit::MapEntry* e : table.All("Mode")) {
    Mode mode{e->name, e->Int("index"), e->Text("scene"), {}};
    for (const std::string& word : engine::Split(e->TextOr("goals", ""), ' ')) {
      if (word.empty()) continue;
      if (std::optional<int> goal = engine::ParseInt(word); goal && *goal >= 0)
        mode.goals.push_back(*goal);
      else
        e->Error("goal \"" + word + "\" is not a whole number of 0 or more");
    }
    out.push_back(std::move(mode));
  }
  return out;
}

// Returns a reference into modes, which has to outlive it, or the shared empty list when no mode
// has the index. The first match wins.
const std::vector<int>& Goals(const std::vector<Mode>& modes, int index) {
  static const std::vector<int> none;
  for (const Mode& mode : modes)
    if (mode.index == index) return mode.goals;
  return none;
}

RectDef At(float x, float y, float w = 260, float h = 50) { return RectDef::Centered(Vector2(x, y), Vector2(w, h)); }
// Anchored to the middle of the parent's top edge, so a negative y moves down.
RectDef Top(float x, float y, float w, float h) {
  return RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(x, y), Vector2(w, h)};
}

// The mode list's page: an entry per preset, the three markers of the chosen mode beside them.
void ModePage(kit::CanvasBuilder& canvas, MainMenuManager* menu) {
  GameObject* root = canvas.root();
  GameObject* page = canvas.Element("MenuCanvas/SelectMode", RectDef::Stretch());
  menu->Pages.emplace_back(page->AddComponent<PanelInstance>());
  canvas.AddText("MenuCanvas/SelectMode/Title", "Mode", 40, At(0, 220, 600, 60));
  const float entryHeight = 60;
  GameObject* entry = canvas.Element("MenuCanvas/SelectMode/Entry",
                                     RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), {}, Vector2(400, entryHeight)});
  auto* selector = entry->AddComponent<GUILevelPresetSelector>();
  selector->Icon = canvas.Element("MenuCanvas/SelectMode/Entry/Icon",
                                  RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(5, 0), Vector2(50, 50)})
                       ->AddComponent<engine::RawImage>();
  selector->Name = canvas.AddText("MenuCanvas/SelectMode/Entry/Name", "", 22, At(-40, 0, 180, 50));
  selector->Detail = canvas.AddText("MenuCanvas/SelectMode/Entry/Detail", "", 18, At(120, 0, 140, 50));
  canvas.AddButton("MenuCanvas/SelectMode/Entry/Choose", RectDef::Stretch())->onClick.AddPersistent(entry, "Select");
  // Each marker lies 65 below the one before: -120, -185, -250. The first is level with the top of
  // the list below, and x -240 puts them just outside its left edge at -210.
  for (size_t i = 0; i < selector->Selected.size(); ++i) {
    GameObject* marker = canvas.AddText("MenuCanvas/SelectMode/Marker" + std::to_string(i), ">", 30,
                                        Top(-240, -120 - static_cast<float>(i) * (entryHeight + 5), 30, entryHeight))
                             ->gameObject();
    marker->SetActive(false);
    selector->Selected[i] = marker;
  }
  auto* loader = page->AddComponent<GUILevelPresetsLoader>();
  loader->LevelPrefab = entry;
  loader->Canvas = canvas.Element("MenuCanvas/SelectMode/List", Top(0, -120, 420, 0));
  // This entry is the pattern the loader is given as LevelPrefab, so it is hidden itself.
  entry->SetActive(false);
  Bound(canvas, "MenuCanvas/SelectMode/Back", At(0, -220), "Back", root, {"PlaySound", "OpenPanelByName"}, "EnterWorld");
  page->SetActive(false);
}

}  // namespace

void BuildSurvivalLevelMenu(kit::CanvasBuilder& canvas, MainMenuManager* menu) {
  const std::vector<Mode> modes = LoadModes();
  GameObject* root = canvas.root();
  // The presets are added only if the scene's "LevelManager" object exists by now, so it has to be
  // built before the menu.
  if (GameObject* holder = GameObject::Find("LevelManager"))
    if (auto* levels = holder->GetComponent<LevelManager>())
      for (const Mode& mode : modes) levels->LevelPresets.push_back(LevelPreset{mode.name, mode.index, mode.scene, nullptr});

  PlayerHUDCanvas* hud = nullptr;
  if (GameObject* manager = GameObject::Find("GameManager")) hud = manager->GetComponent<PlayerHUDCanvas>();
  for (int index : {0, 1}) {
    const std::string list = std::string("MenuCanvas/Level") + std::to_string(index);
    // The size is made an int before the subtraction: an empty list gives -2 and the loop makes no
    // button, where an unsigned size would wrap to a huge count. Seven goals give the buttons 1 to
    // 5.
    const int levels = static_cast<int>(Goals(modes, index).size()) - 2;  // the last entry has no button
    for (int n = 1; n <= levels; ++n) {
      const std::string path = list + "/" + std::to_string(n);
      // Buttons are 100 wide and 120 apart, which leaves gaps of 20: button 1 is at -240, button 3
      // at 0 and button 5 at 240.
      engine::Button* button = canvas.AddButton(path, At(-360 + static_cast<float>(n) * 120, 0, 100, 100));
      canvas.AddText(path + "/index", std::to_string(n), 36, RectDef::Stretch());
      button->gameObject()->AddComponent<LevelSelectMode0>()->hud = hud;
      // The level is chosen first; the menu then starts the game with it.
      button->onClick.AddPersistent(button->gameObject(), index == 0 ? "Selected" : "SelectedTime");
      button->onClick.AddPersistent(root, "StartSinglePlayer");
      button->onClick.AddPersistent(root, "EnterNew");
    }
  }

  ModePage(canvas, menu);
  Bound(canvas, "MenuCanvas/EnterWorld/Modes", At(0, -10), "Mode", root, {"PlaySound", "OpenPanelByName"}, "SelectMode");
  auto* label = canvas.AddText("MenuCanvas/EnterWorld/Mode", "", 26, At(20, 110, 360, 40))->gameObject()->AddComponent<LevelShow_Qel>();
  // The text component is already on this object, because the label was added to the object
  // AddText made.
  label->modeText = label->GetComponent<engine::Text>();
  label->icon = canvas.Element("MenuCanvas/EnterWorld/ModeIcon", At(-200, 110, 40, 40))->AddComponent<engine::RawImage>();
}

void BuildSurvivalLevelHUD(kit::CanvasBuilder& play, kit::CanvasBuilder& pages, PlayerHUDCanvas* hud) {
  const std::vector<Mode> modes = LoadModes();
  hud->NeedKillNum = Goals(modes, 0);
  hud->NeedSurvivalTime = Goals(modes, 1);
  // Pointers to the HUD's own references, so that the loop can fill the three members by number.
  engine::Ref<engine::Text>* labels[] = {&hud->Mode0, &hud->Mode1, &hud->Mode2};
  for (int i = 0; i < 3; ++i) {
    engine::Text* text = play.AddText("HUDCanvas/Mode" + std::to_string(i), "", 26, Top(0, -20, 600, 40));
    // The three texts share one place at the top, so they start hidden and must not be shown
    // together.
    text->gameObject()->SetActive(false);
    *labels[i] = text;
  }

  // No rectangle is given, since the page is expected to exist already and is only filled here.
  GameObject* menu = pages.Element("HUDPages/InGameMenu");
  menu->AddComponent<GameMenuCanvas>();
  pages.AddText("HUDPages/InGameMenu/Title", "Main menu", 50, At(0, 180, 600, 60));
  Bound(pages, "HUDPages/InGameMenu/Resume", At(0, 80), "Resume", menu, {"Resume"});
  Bound(pages, "HUDPages/InGameMenu/Levels", At(0, 10), "Levels", menu, {"ReLoading"});
  Bound(pages, "HUDPages/InGameMenu/Disconnect", At(0, -60), "Disconnect", menu, {"Disconnect"});

  // The won level's next one waits in the mode's level list, which the menu opens again.
  GameObject* win = pages.Element("HUDPages/WInGameMenu");
  win->AddComponent<GameResult>();
  // The win page needs its own GameMenuCanvas, because its buttons call ReLoading and Disconnect
  // on this page and not on the in-game menu.
  win->AddComponent<GameMenuCanvas>();
  pages.AddText("HUDPages/WInGameMenu/Title", "Level complete", 50, At(0, 180, 600, 60));
  Bound(pages, "HUDPages/WInGameMenu/Next", At(0, 40), "Next level", win, {"ReLoading"});
  Bound(pages, "HUDPages/WInGameMenu/Menu", At(0, -30), "Main menu", win, {"Disconnect"});

  hud->gameObject()->AddComponent<LevelProbe>();
}

}  // namespace content
