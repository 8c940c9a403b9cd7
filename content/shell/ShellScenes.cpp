#include "content/shell/ShellScenes.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsControl.h"
#include "services/Intro.h"
#include "services/IntroLanguage.h"
#include "services/LoadMain.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"

namespace content {
namespace {

engine::GameObject* MainCamera() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::AudioListener>();
  camera->AddComponent<Service>();
  return camera;
}

engine::Text* CanvasText(engine::GameObject* canvas, const char* name, int fontSize, float y) {
  engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = engine::Vector2(0.5f, 0.5f);
  rect->anchorMax = engine::Vector2(0.5f, 0.5f);
  rect->sizeDelta = engine::Vector2(600, 80);
  rect->anchoredPosition = engine::Vector2(0, y);
  auto* text = go->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

}  // namespace

void BuildSplash() {
  MainCamera();
  engine::GameObject::Create("LoadMain")->AddComponent<LoadMain>();
}

void BuildIntro() {
  MainCamera();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::Text* logo = CanvasText(canvas, "LogoText", 48, 60);
  engine::Text* loading = CanvasText(canvas, "LoadingText", 28, -200);

  engine::GameObject* intro = engine::GameObject::Create("Intro");
  intro->AddComponent<Intro>();
  auto* language = intro->AddComponent<IntroLanguage>();
  language->LogoText = logo;
  language->LoadingText = loading;

  engine::GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>();
  engine::GameObject::Create("AdsControl")->AddComponent<AdsControl>();
}

}  // namespace content
