#pragma once
// The survival player's screen: a panels manager with the health, food and water bars, the
// ammunition text, a short-lived information text over a world point, the keys that open the
// inventory, menu and score pages, the second inventory for stocks and trades, and the
// level-mode goals that it checks every frame. It lives on the persistent "GameManager".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/PanelsManager.h"

class CharacterInventory;
class CharacterLiving;
class GUIIStockItemLoader;
class HumanCharacter;
class ValueBar;

class PlayerHUDCanvas : public PanelsManager {
 public:
  engine::Ref<GUIIStockItemLoader> SecondItemLoader;  // grid of the second inventory
  engine::Ref<CharacterLiving> living;  // the playing character's; looked up when missing
  engine::Ref<engine::RectTransform> Canvas;  // the play canvas, also the world-to-screen frame
  engine::Ref<engine::GameObject> Canvas2;
  engine::Ref<engine::GameObject> CanvasDead;
  engine::Ref<ValueBar> HPbar;
  engine::Ref<ValueBar> FoodBar;
  engine::Ref<ValueBar> WaterBar;
  engine::Ref<engine::Text> AmmoText;
  // Level modes: the goal texts of the kill, survival and endless modes; the goal tables,
  // indexed by level number (an entry for every level button and one past the last).
  engine::Ref<engine::Text> Mode0;
  engine::Ref<engine::Text> Mode1;
  engine::Ref<engine::Text> Mode2;
  std::vector<int> NeedKillNum;
  std::vector<int> NeedSurvivalTime;  // seconds
  int CurrentEnemyNum = 0;    // the kill goal of the level being played
  float CurrentTimeNum = 0;   // the survival countdown of the level being played, seconds
  bool Won = false;           // this game's level is won: the win runs once per game
  static inline int CurrentLevel0 = 0;
  static inline int CurrentLevel1 = 0;
  engine::Ref<engine::Image> ImageDrag;  // the dragged icon
  engine::Ref<HumanCharacter> Player;
  engine::Ref<engine::Text> Info;
  bool isShowinfo = false;
  float timeInfo = 0;
  engine::Ref<engine::GameObject> addHpBtn;  // the watch-a-video health button

  // Shows info over a world point; called every frame by what the player looks at.
  void ShowInfo(const std::string& info, const engine::Vector3& position);
  engine::Vector2 GetWorldSpaceUIposition(const engine::Vector3& position) const;
  void OpenSecondInventory(CharacterInventory* inventory, const std::string& type);
  void CloseSecondInventory();
  // Requests rewarded video 11 (health 100 when watched).
  void AddHpByVideo();
  // Makes level the one played in the stored mode and loads its goal; ShowInItBack reloads the
  // goal of the level being played.
  void ShowInIt(int level);
  void ShowInItBack();
  // The table's entry for that level; a level past either end reads the nearest entry, an
  // empty table 0.
  static int GoalAt(const std::vector<int>& table, int level);
  // The level shown in that mode: the replayed level, else the highest unlocked one.
  static int LevelShown(int mode);

  // Its first page starts closed.
  void Awake() override;
  // The goal texts start hidden, the kill count at 0, the game running.
  void Start() override;
  void Update() override;

 private:
  void LoadGoal(bool setLevel, int level);
  // Shows the stored mode's goal and opens the win page once it is reached.
  void CheckGoal();
  // The keys that open the inventory, menu and score pages, the pointer lock and the pause.
  void PageKeys();
};
