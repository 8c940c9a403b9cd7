#pragma once
// The survival game manager, on the persistent object "GameManager": the local player's
// identity for the whole visit of the survival mode, the first-run level-mode preferences, and
// starting and leaving a game. The first one survives scene loads; a later copy (every survival
// scene authors one) destroys its object before the locator is filled.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "survival/manage/Bastio.h"

class GameManager : public engine::Behaviour {
 public:
  std::string UserName;      // the character being played (preference "user_name")
  std::string Team;          // team text of the local player
  std::string UserID;        // the device's user id (preference "UID")
  std::string CharacterKey;  // unique key of the chosen character
  int32_t PlayerNetID = -1;  // the local player's connection id
  bool IsRefreshing = false;  // the room list waits for the matchmaker
  std::string loadingScene;   // the last scene StartLoadLevel loaded
  std::string Notice;         // what the menu tells the player on its next start, once

  // The persistent manager, or null.
  static GameManager* Instance();

  // Single: hosts a solo game of that scene; other types start nothing. Then stores the name.
  void StartGame(const std::string& level, BastioGameType gametype);
  // Leaves a running game: clears the chat, resets the player manager, disconnects and empties
  // the AI target table; loading the next scene is the caller's business.
  void QuitGame();
  void RestartGame();
  void Refresh();
  void StartLoadLevel(const std::string& level);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static inline engine::Ref<GameManager> instance_;
};
