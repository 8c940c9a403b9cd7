#include "content/shell/ShellScenes.h"

#include "content/kit/Cameras.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"
#include "services/AdsControl.h"
#include "services/Intro.h"
#include "services/IntroLanguage.h"
#include "services/LoadMain.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"

namespace content {

void BuildSplash() {
  kit::MainCamera()->AddComponent<Service>();
  engine::GameObject::Create("LoadMain")->AddComponent<LoadMain>();
}

void BuildIntro() {
  kit::MainCamera()->AddComponent<Service>();
  kit::CanvasBuilder canvas;
  engine::Text* logo = canvas.AddText("Canvas/LogoText", "", 48, kit::RectDef::Centered({0, 60}, {600, 80}));
  engine::Text* loading =
      canvas.AddText("Canvas/LoadingText", "", 28, kit::RectDef::Centered({0, -200}, {600, 80}));

  engine::GameObject* intro = engine::GameObject::Create("Intro");
  intro->AddComponent<Intro>();
  auto* language = intro->AddComponent<IntroLanguage>();
  language->LogoText = logo;
  language->LoadingText = loading;

  engine::GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>();
  engine::GameObject::Create("AdsControl")->AddComponent<AdsControl>();
}

}  // namespace content
