// The local character followed by the player manager: saved every few seconds while alive,
// the after-death panel and the spectator camera behind its dead body while dead.
#include "engine/audio/AudioListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PanelInstance.h"
#include "survival/manage/SpectreCamera.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

class SpectatorTest : public SurvivalGame {
 protected:
  SpectreCamera* spectre = nullptr;
  PlayerHUDCanvas* hud = nullptr;
  CharacterSystem* hero = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    // A dead body whose ragdoll hangs below its root.
    sim.rt().DefineTemplate("Corpse", [] {
      GameObject* corpse = GameObject::Create("Corpse");
      GameObject* hips = GameObject::Create("Hips", corpse->transform());
      hips->transform()->SetLocalPosition(Vector3(0, 1, 0));
      hips->AddComponent<SphereCollider>()->radius = 0.2f;
      hips->AddComponent<Rigidbody>();
    });
    // Set before Play() because spectre and hud stay null until this lambda has run. Its last line
    // dereferences the lookup, so a PlayerManager has to exist by then.
    extraLand = [this] {
      GameObject* cam = GameObject::Create("Spectre");
      cam->transform()->SetPosition(Vector3(0, 20, -20));
      // Camera and listener start switched off, so finding them on after the death shows that the
      // death switched them on.
      cam->AddComponent<Camera>()->SetEnabled(false);
      cam->AddComponent<AudioListener>()->SetEnabled(false);
      spectre = cam->AddComponent<SpectreCamera>();
      GameObject* screen = GameObject::Create("Screen");
      hud = screen->AddComponent<PlayerHUDCanvas>();
      GameObject* page = GameObject::Create("Afterdead", screen->transform());
      hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
      GameObject::FindObjectOfType<PlayerManager>()->hud = hud;
    };
    hero = Play();
    ASSERT_NE(hero, nullptr);
    hero->DeadReplacement = sim.rt().GetTemplate("Corpse");
  }
  bool Saved() const { return Prefs::HasKey("HEALTH" + hero->SaveKey()); }
};

TEST_F(SpectatorTest, TheCameraFollowsTheDeadBodyUntilTheRespawnAndNoSaveHappensMeanwhile) {
  sim.Frames(1);
  Camera* camera = spectre->GetComponent<Camera>();
  EXPECT_FALSE(camera->enabled());
  EXPECT_FALSE(spectre->GetComponent<AudioListener>()->enabled());
  EXPECT_TRUE(hero->spectreThis);
  EXPECT_EQ(spectre->LookAtPosition, hero->transform()->position());
  EXPECT_FALSE(hud->IsPanelOpened("Afterdead"));
  sim.Seconds(5.1);
  EXPECT_TRUE(Saved());

  hero->ApplyDamage(255, Vector3(0, 0, 1), 99, 0);
  // The key is removed after the blow, so a save made before the death or by the blow itself
  // cannot pass for one made while dead.
  Prefs::DeleteKey("HEALTH" + hero->SaveKey());
  sim.Frames(1);
  EXPECT_FALSE(hero->IsAlive);
  EXPECT_TRUE(camera->enabled());
  EXPECT_TRUE(spectre->GetComponent<AudioListener>()->enabled());
  EXPECT_EQ(spectre->gameObject()->tag, "MainCamera");
  ASSERT_TRUE(spectre->LookAtObject);
  // The suffix is the one Instantiate adds: the camera looks at the body spawned for this death,
  // not at the template.
  EXPECT_EQ(spectre->LookAtObject->name, "Corpse(Clone)");
  EXPECT_TRUE(hud->IsPanelOpened("Afterdead"));
  EXPECT_FALSE(MouseLock::MouseLocked());

  // It follows the ragdoll's body from behind and above, turning towards it.
  sim.Seconds(1);
  GameObject* hips = spectre->LookAtObject->transform()->Find("Hips")->gameObject();
  EXPECT_TRUE(spectre->useragdoll);
  EXPECT_EQ(spectre->LookAtPosition, hips->transform()->position());
  EXPECT_EQ(spectre->transform()->position(), hips->transform()->position() + Vector3(0, 2, 3));
  const Vector3 facing = spectre->transform()->forward();
  // The camera stands at (0, 2, 3) from the hips, so the way back is (0, -2, -3). The dot product
  // of two unit vectors is 1 when they agree; 0.98 still passes, about 11 degrees off, which
  // leaves room for an unfinished turn.
  EXPECT_NEAR(Vector3::Dot(facing, Vector3(0, -2, -3).normalized()), 1.0f, 0.02f);

  // With the second above this makes over six seconds dead, longer than the 5.1 seconds within
  // which the living character was saved.
  sim.Seconds(5);
  EXPECT_FALSE(Saved());  // no saves while dead
  Bastio::playerManager->Respawn(-1);
  sim.Frames(1);
  EXPECT_TRUE(hero->IsAlive);
  EXPECT_FALSE(camera->enabled());
  EXPECT_FALSE(hud->IsPanelOpened("Afterdead"));
  // The key was still absent just before the respawn, so finding it now takes a new save.
  sim.Seconds(5.1);
  EXPECT_TRUE(Saved());
}

}  // namespace
