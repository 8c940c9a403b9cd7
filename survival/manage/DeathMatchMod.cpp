/*
 * Takes the player manager out of its survival behaviour and lets the player choose a team. Awake
 * clears the manager's flags, Update finds the local connector and holds back its automatic spawn,
 * and OnGUI draws the buttons. A click goes through Ask to the connector if one is known,
 * otherwise to the player manager.
 */
#include "survival/manage/DeathMatchMod.h"

#include "engine/core/Rect.h"
#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerConnector.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/StyleManager.h"

void DeathMatchMod::Awake() {
  // The player manager puts these back when the game is left (Reset).
  PlayerManager* manager = engine::GameObject::FindObjectOfType<PlayerManager>();
  if (!manager) manager = Bastio::playerManager.get();
  if (!manager) return;
  manager->SavePlayer = false;
  manager->AskForRespawn = false;
  manager->AutoRespawn = false;
}

void DeathMatchMod::Start() {
  // A skin that is already set is kept; otherwise this object gets its own copy of the style
  // manager's first skin.
  if (skin) return;
  if (StyleManager* styles = engine::GameObject::FindObjectOfType<StyleManager>())
    if (styles->GetSkin(0)) skin = std::make_shared<engine::GUISkin>(*styles->GetSkin(0));
}

// A dead character counts as not playing, so the team buttons return after a death.
bool DeathMatchMod::Playing() {
  CharacterSystem* c = PlayerManager::Playing();
  return c && c->IsAlive;
}

void DeathMatchMod::Update() {
  if (!Bastio::playerManager) return;
  // The buttons need a free cursor, so the lock is released in each frame without a living
  // character.
  if (!Playing()) MouseLock::SetMouseLocked(false);
  // The search repeats while the reference is empty, so a connector that appears later is still
  // found.
  if (!playerConnector)
    for (PlayerConnector* c : engine::GameObject::FindObjectsOfType<PlayerConnector>())
      if (c->isLocalPlayer()) playerConnector = c;
  if (PlayerConnector* c = playerConnector.get()) c->AutoSpawn = false;
}

void DeathMatchMod::Ask(uint8_t team, int spawnpoint) {
  if (PlayerConnector* c = playerConnector.get())
    c->RequestSpawnWithTeam(team, spawnpoint);
  else if (PlayerManager* manager = Bastio::playerManager.get())
    manager->Respawn(team, spawnpoint);
}

void DeathMatchMod::OnGUI() {
  if (!Bastio::playerManager || Playing()) return;
  if (skin) engine::GUI::SetSkin(skin.get());
  // Centres an 800 by 400 group: on a 1920 by 1080 screen it starts at (560, 340). The button
  // positions are relative to that corner.
  engine::GUI::BeginGroup(engine::Rect(engine::Screen::width() / 2.0f - 400, engine::Screen::height() / 2.0f - 200, 800, 400));
  if (engine::GUI::Button(engine::Rect(50, 0, 300, 400), engine::GUIContent(TeamA))) Ask(1, 0);
  if (engine::GUI::Button(engine::Rect(450, 0, 300, 400), engine::GUIContent(TeamB))) Ask(2, 1);
  engine::GUI::EndGroup();
}
