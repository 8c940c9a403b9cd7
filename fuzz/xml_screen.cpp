// The toolkit's XML screens: any description builds what it can (a faulty element is skipped),
// and the screen and its tweens then run a few frames.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "fuzz/FuzzSupport.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/ResolutionConstant.h"
#include "uikit/UIHelper.h"
#include "uikit/UIManager.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"
#include "uikit/mgrFont.h"

namespace {

// The texture has a fixed size, so that the toolkit has dimensions to work with though no image is
// loaded.
std::shared_ptr<engine::Material> MakeMaterial(const std::string& name) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = 256;
  texture->height = 256;
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->mainTexture = texture;
  return material;
}

// The names must match the paths the helper is given below: "ui/" and "fonts/" are the folders of
// these materials and of the font's text.
void RegisterAssets() {
  engine::Resources::Register(MakeMaterial("ui/Buttons_M"));
  engine::Resources::Register(MakeMaterial("ui/Dialog_M"));
  engine::Resources::Register(MakeMaterial("fonts/f_M"));
  auto cfg = std::make_shared<engine::TextAsset>();
  cfg->name = std::string(mgrFont::kTextFolder) + "fonts/f_cfg";
  // The second line holds 95 numbers: a 6, then an 8 for each of the codes 33 to 126.
  cfg->text = "200 300 20 30 1 0\n6";
  for (int code = 33; code < 127; ++code) cfg->text += " 8";
  cfg->text += "\n";
  engine::Resources::Register(cfg);
}

// The toolkit keeps its state in statics that outlive a Sim, so it is cleared both before and
// after each input. The screen size is set first, ahead of the reset of what depends on the
// resolution.
void ResetToolkit() {
  engine::Screen::SetSize(960, 640);
  ResolutionConstant::ResetForTests();
  UIResourceMgr::ResetForTests();
  mgrFont::ResetForTests();
  iPhoneInputMgr::ResetForTests();
  ButtonsTexturePosition::ResetForTests();
  DialogTexturePosition::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  // The comma expression runs the registration once per process and then yields true.
  static const bool registered = (RegisterAssets(), true);
  (void)registered;
  ResetToolkit();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = "ui/screen";
  asset->text = std::string(fuzz::Text(data, size));
  engine::Resources::Register(asset);
  {
    // The inner block destroys the scene before the last reset, so no object still uses the
    // toolkit when it is cleared.
    engine::testing::Sim sim;
    UIManager* manager = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    manager->SetParameter(8, 1, false);
    sim.Frames(1);
    UIHelper* helper = nullptr;
    // The fields are filled in within Author, so the helper has its paths and manager before the
    // next frame runs it.
    sim.Author([&] {
      helper = engine::GameObject::Create("Helper")->AddComponent<UIHelper>();
      helper->m_ui_cfgxml = "ui/screen";
      helper->m_ui_material_path = "ui/";
      helper->m_font_path = "fonts/";
      helper->m_UIManagerRef = manager;
    });
    sim.Frames(1);
    // The ids are tried whether or not the screen defines such animations.
    for (int id = 0; id < 4; ++id) helper->StartAnimation(id);
    sim.Frames(30);
  }
  ResetToolkit();
  return 0;
}
