#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DisplayFixture.h"
#include "content/BuildList.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "uikit/UIResourceMgr.h"

namespace displaytest {
namespace {

using engine::Color32;
using engine::Rect;

// Gives a toolkit atlas plain pixels for the test's life; the atlases are the process's, so
// their own pixels come back after.
struct Paint {
  std::shared_ptr<engine::Texture> texture;
  std::vector<engine::Color32> before;
  Paint(const char* material, Color32 colour) {
    auto m = UIResourceMgr::GetInstance().GetMaterial(material);
    if (!m || !m->mainTexture || m->mainTexture->width * m->mainTexture->height <= 0) {
      ADD_FAILURE() << "no atlas for " << material;
      return;
    }
    texture = m->mainTexture;
    before = texture->pixels;
    texture->pixels.assign(static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height), colour);
    ++texture->updateCount;
  }
  ~Paint() {
    if (!texture) return;
    texture->pixels = before;
    ++texture->updateCount;
  }
};

// The start menu's sprite page, with its atlases given plain colours: NEW GAME shows where the
// toolkit's rectangle puts it, and everything else is the page's background: CONTINUE is hidden
// without a saved game. The scene's canvases (its buttons and the keys line), drawn over the
// toolkit, are put away so that the page is seen alone.
TEST_F(DisplayTest, TheStartMenuShowsItsButtonsWhereTheToolkitPutsThem) {
  content::ResetProcessState();
  content::RegisterHostRewards();
  content::RegisterScenes(sim->rt());
  Open(false, 960, 640);
  ASSERT_TRUE(sim->rt().LoadNow("StartMenuUI"));
  Frame(2);
  for (const char* canvas : {"Canvas", "KeysHelp"})
    if (engine::GameObject* go = engine::GameObject::Find(canvas)) go->SetActive(false);
  const Color32 page(20, 40, 160, 255), button(220, 30, 30, 255);
  Paint pagePixels("StartMenu", page);
  Paint buttonPixels("Buttons", button);
  auto frame = Frame(2);

  const Rect buttons[] = {Rect(22, 74, 356, 116)};
  for (const Rect& r : buttons) {
    SCOPED_TRACE(r.x);
    int area = static_cast<int>(r.width * r.height);
    EXPECT_GT(DifferentInside(frame, r, page), area * 3 / 4);
  }
  int outside = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      bool near = false;
      for (const Rect& r : buttons)
        near = near || (x >= r.xMin() - 2 && x < r.xMax() + 2 && y >= r.yMin() - 2 && y < r.yMax() + 2);
      // The page's edge column: the sprite camera's half-pixel offset.
      if (!near && x < frame.width - 1 && !Same(At(frame, x, y), page)) ++outside;
    }
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace displaytest
