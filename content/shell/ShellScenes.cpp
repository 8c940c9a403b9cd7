/*
 * Builds the objects of two scenes in code, each starting with a main camera that carries Service.
 * The splash needs just LoadMain beside it. The intro lays its texts out on one canvas and hands
 * them to the components that fill them, then gives the options and the ads control objects of
 * their own.
 */
#include "content/shell/ShellScenes.h"

#include <string>

#include "content/kit/Cameras.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"
#include "services/AdsControl.h"
#include "services/CheckRate.h"
#include "services/GameLanguage.h"
#include "services/ScreenDirection.h"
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
  // The loading texts by locale; the intro stores a language name, which matches none of them.
  auto* locales = intro->AddComponent<GameLanguage>();
  // One text per locale code, appended in the array's order, so the position in LoadingText
  // matches the position in langArray.
  for (const char* code : GameLanguage::langArray) {
    engine::Text* text = canvas.AddText(std::string("Canvas/Loading_") + code, "", 28,
                                        kit::RectDef::Centered({0, -250}, {600, 60}));
    // All of these share one rectangle, so each starts disabled; otherwise they would draw over
    // each other.
    text->SetEnabled(false);
    locales->LoadingText.emplace_back(text);
  }
  intro->AddComponent<ScreenDirection>();
  // Every entry into the party hub passes here: a counted start towards the rating prompt.
  intro->AddComponent<CheckRate>();

  engine::GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>();
  engine::GameObject::Create("AdsControl")->AddComponent<AdsControl>();
}

}  // namespace content
