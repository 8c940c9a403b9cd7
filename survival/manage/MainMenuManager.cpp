/*
 * Turns menu clicks into preferences, a start type and an open page, and starts a game through two
 * timed coroutines. EnterNew loads the saved characters and starts Tempo, which opens the
 * Connecting page and settles SceneStart. Tempo2 then applies the character and passes SceneStart
 * and StartType to the game manager. StartType is read only at that last step, so a handler must
 * have set it before.
 */
#include "survival/manage/MainMenuManager.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "services/MenuMusicScript.h"
#include "services/Service_Zombie.h"
#include "survival/manage/CharacterCreatorCanvas.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerSave.h"

namespace {
// Calls SetActive only on a real change, so Update can pass the same buttons every frame at no
// cost.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

void MainMenuManager::Start() {
  reSpawn = 0;
  if (SourceAudio) SourceAudio->pitch = 1;
  MouseLock::SetMouseLocked(false);
  engine::Debug::Log("modeOpen " + std::to_string(modeOpen));
  // Any modeOpen other than 0 and 1, such as the default 5, hides both level lists.
  Show(level0, modeOpen == 0);
  Show(level1, modeOpen == 1);
  if (!characterCreator) characterCreator = engine::GameObject::FindObjectOfType<CharacterCreatorCanvas>();
  const std::string scene = engine::Prefs::GetString("StartScene");
  // With nothing stored, SceneStart keeps the value it had, "zombieland" by default.
  if (!scene.empty()) SceneStart = scene;
  engine::Prefs::SetInt("ShowAds", 0);
  if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallUIType();
  GameManager* manager = Bastio::gameManager.get();
  if (Notice) {
    Notice->text = manager ? manager->Notice : std::string();
    Notice->gameObject()->SetActive(!Notice->text.empty());
  }
  // Cleared only after the label has taken its copy, so a message shows on one start of the menu
  // and not on the next.
  if (manager) manager->Notice.clear();
}

void MainMenuManager::Update() {
  Show(buy9999, GlobalValue::VideoAppear() == 1);
  const bool more = GlobalValue::UITpyeAppear() == 1;
  for (const auto* button : {&MoreGame1, &MoreGame2, &MoreGame3}) Show(*button, more);
  if (CharacterName)
    if (GameManager* manager = Bastio::gameManager.get()) CharacterName->text = manager->UserName;
}

void MainMenuManager::LevelSelected(std::string name) {
  SceneStart = name;
  engine::Prefs::SetString("StartScene", name);
}

// Modes 0 and 1 only open their level list here; any other mode has no list and starts at once.
// StartSinglePlayer goes first so that StartType is Single before EnterNew launches the
// coroutines.
void MainMenuManager::StartGameClick() {
  const int mode = engine::Prefs::GetInt("LevelMode", 0);
  if (mode == 0) {
    Show(level0, true);
  } else if (mode == 1) {
    Show(level1, true);
  } else {
    StartSinglePlayer();
    EnterNew();
  }
}

void MainMenuManager::StartSinglePlayer() {
  Play(ButtonAudio, 1);
  StartType = BastioGameType::Single;
}

void MainMenuManager::EnterNew() {
  if (!Bastio::playerSave) return;
  Characters = PlayerSave::LoadAllCharacters();
  if (Characters.size() == 1) StartCoroutine("Tempo");
}

void MainMenuManager::HostGameOnline() {
  GameNetwork* network = Bastio::gameNetwork.get();
  // Leaving here keeps both StartType and the open page unchanged, so the menu never claims to
  // host without a network object.
  if (!network) return;
  network->GetStartMatchMaker(true);
  StartType = BastioGameType::HostOnline;
  OpenPanelByName("LoadCharacter");
}

void MainMenuManager::HostGame() {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!network) return;
  network->GetStartMatchMaker(false);
  StartType = BastioGameType::HostLan;
  OpenPanelByName("LoadCharacter");
}

void MainMenuManager::FindInternetGame() {
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->GetStartMatchMaker(true);
  OpenPanelByName("FindGame");
}

// Undoes a hosting choice. Without the reset of StartType, a later start through EnterNew would
// still pass the host type to StartGame.
void MainMenuManager::BackInicio() {
  if (!Bastio::gameManager) return;
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->GetStartMatchMaker(false);
  StartType = BastioGameType::Single;
  OpenPanelByName("Welcome");
}

void MainMenuManager::StopFindGame() {
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->GetStartMatchMaker(false);
}

void MainMenuManager::ConnectingDeny() {
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->Disconnect();
}

void MainMenuManager::ExitGame() {
  if (GameNetwork* network = Bastio::gameNetwork.get()) network->Disconnect();
  engine::Application::Quit();
}

void MainMenuManager::BackMainMenu() {
  if (auto* music = engine::GameObject::FindObjectOfType<MenuMusicScript>(true))
    if (auto* source = music->GetComponent<engine::AudioSource>()) source->SetEnabled(true);
  engine::SceneManager::LoadScene(GlobalValue::UITpyeAppear() == 1 ? "StartMenuUI" : "StartMenuUI1");
}

void MainMenuManager::ToGames() {
  engine::Prefs::SetString("MoreGameExit", "mainmenu");
  engine::SceneManager::LoadScene("Intro");
}

void MainMenuManager::PlaySound() { Play(ButtonAudio, 1); }
void MainMenuManager::PlaySound2() { Play(Button2, 3); }

void MainMenuManager::Play(const std::shared_ptr<engine::AudioClip>& clip, float pitch) {
  if (!SourceAudio || !clip) return;
  // The pitch stays on the shared source after the call, so each caller passes its own: PlaySound
  // needs its 1 to undo the 3 left by PlaySound2.
  SourceAudio->pitch = pitch;
  SourceAudio->PlayOneShot(clip);
}

// Below level 3 the result is "zombieland" whatever r is, and modes other than 0 and 1 return
// current. At level 5, r = 600 gives "zombieland", while r = 720 lies in both of the last two
// ranges and ends as "sandbox".
std::string MainMenuManager::PickScene(int levelMode, int level, int r, const std::string& current) {
  if (levelMode != 0 && levelMode != 1) return current;
  if (level < 3) return "zombieland";
  // Later ranges override earlier ones; 0, 250 and 500 keep the current scene.
  std::string scene = current;
  if (r >= 1 && r <= 249) scene = "zombieland";
  if (r >= 251 && r <= 499) scene = "sandbox";
  if (r >= 501 && r <= 749) scene = "zombieland";
  if (r >= 701 && r <= 999) scene = "sandbox";
  return scene;
}

engine::Routine MainMenuManager::Tempo() {
  OpenPanelByName("Connecting");
  co_await engine::WaitForSeconds(0.5f);
  const int mode = engine::Prefs::GetInt("LevelMode", 0);
  if (mode == 0 || mode == 1) {
    const int level = engine::Prefs::GetInt(mode == 0 ? "LevelMode0" : "LevelMode1", 0);
    // Below level 3 PickScene ignores r, so no random number is drawn.
    const int r = level < 3 ? 0 : engine::Random::RangeI(0, 1000);
    SceneStart = PickScene(mode, level, r, SceneStart);
  }
  StartCoroutine("Tempo2");
}

engine::Routine MainMenuManager::Tempo2() {
  co_await engine::WaitForSeconds(1);
  // Fetched after the wait, so the pointer is not held across a second in which the manager could
  // go away.
  GameManager* manager = Bastio::gameManager.get();
  if (!manager) co_return;
  if (characterCreator) characterCreator->SetCharacter();
  manager->StartGame(SceneStart, StartType);
}
