// The gun shop: the carousel's wrap-around, buying with gold or the gold video, choosing an owned
// gun, the confirmation panel and the menu model holding the chosen gun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Text.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/ConfirmPanelRifle.h"
#include "survival/manage/PersonagemInicial.h"
#include "survival/manage/Shop_Guns.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using engine::GameObject;
using engine::Prefs;

class GunShop : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<Shop_Guns> shop;
  engine::Ref<ConfirmPanelRifle> panel;

  // Called by each test instead of from SetUp, because the shop reads the owned and chosen guns
  // when it starts; a test stores those preferences first.
  void Open() {
    sim.LoadScene("Menu", [this] {
      survival_kit::MainCamera()->AddComponent<Service_Zombie>();
      GameObject* go = GameObject::Create("Shop");
      shop = go->AddComponent<Shop_Guns>();
      const char* names[] = {"冲锋枪", "Rifle", "Shotgun"};
      for (int i = 0; i < 3; ++i) {
        Rifles gun;
        // The name is also the preference key that records ownership, so Prefs "Shotgun" set to 1
        // means that gun is owned.
        gun.RifleName = names[i];
        // The stored choice "GUN" holds this number, not the place in the list: 11 stands for the
        // entry at 1.
        gun.ItemIndex = 10 + i;
        gun.Valor = 100 * i;
        shop->ListaRifles.push_back(gun);
        shop->ArmasDemonstra.emplace_back(GameObject::Create(names[i]));
      }
      shop->Nome = GameObject::Create("Name")->AddComponent<engine::Text>();
      shop->Valor = GameObject::Create("Price")->AddComponent<engine::Text>();
      shop->ActionText = GameObject::Create("ActionText")->AddComponent<engine::Text>();
      shop->OuroImage = GameObject::Create("PriceTag");
      shop->UsingIcom = GameObject::Create("InUse");
      shop->ActionObject = GameObject::Create("Action");
      shop->Error = GameObject::Create("Error");
      shop->Error->SetActive(false);
      GameObject* confirm = GameObject::Create("Confirm");
      // Switched off before the panel component is added, so its enabling code first runs when a
      // test opens it, with the shop and the texts already assigned.
      confirm->SetActive(false);
      panel = confirm->AddComponent<ConfirmPanelRifle>();
      panel->Shop = shop;
      panel->Error = shop->Error;
      panel->Nome = GameObject::Create("ConfirmName")->AddComponent<engine::Text>();
    });
    sim.Frames(1);
  }
  int VideoCalls() { return sim.host().Count("show_Inter_Video_Ad"); }
};

TEST_F(GunShop, TheCarouselWrapsAndShowsPriceOrUse) {
  Prefs::SetInt("GUN", 11);
  Prefs::SetInt("Shotgun", 1);
  Open();
  EXPECT_EQ(shop->ID, 1);  // the chosen gun is shown first, in use
  EXPECT_EQ(shop->Nome->text, "Rifle");
  EXPECT_TRUE(shop->UsingIcom->activeSelf());
  EXPECT_FALSE(shop->ActionObject->activeSelf());
  // Steps right from 1 to 2, then past the end to 0; the step left from 0 goes back to 2.
  shop->Direita();
  EXPECT_EQ(shop->Nome->text, "Shotgun");
  EXPECT_EQ(shop->ActionText->text, "使用");  // owned
  EXPECT_FALSE(shop->OuroImage->activeSelf());
  EXPECT_TRUE(shop->ActionObject->activeSelf());
  EXPECT_FALSE(shop->UsingIcom->activeSelf());
  EXPECT_TRUE(shop->ArmasDemonstra[2]->activeSelf());
  EXPECT_FALSE(shop->ArmasDemonstra[1]->activeSelf());
  shop->Direita();
  EXPECT_EQ(shop->ID, 0);
  EXPECT_EQ(shop->ActionText->text, "获取");
  EXPECT_TRUE(shop->OuroImage->activeSelf());
  shop->Esquerda();
  EXPECT_EQ(shop->ID, 2);
  shop->Action();  // an owned gun is chosen
  EXPECT_EQ(Prefs::GetInt("GUN", 0), 12);
  EXPECT_EQ(Prefs::GetString("GUNNAME"), "Shotgun");
  EXPECT_TRUE(shop->UsingIcom->activeSelf());
}

TEST_F(GunShop, BuyingTakesExactlyThePriceOrOffersTheGoldVideo) {
  Open();
  EXPECT_EQ(shop->ID, 0);  // a fresh install: no gun chosen, the display keeps its scene state
  shop->Direita();
  shop->Direita();  // the shotgun, 200
  // One short of the price, the closest amount that must still be refused.
  Prefs::SetInt("Gold", 199);
  // With this at 1 a shortage of gold offers the video; at 0, further down, the same shortage
  // shows the error instead and the count of video calls stays at 1.
  GlobalValue::SetVideoAppear(1);
  shop->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 199);
  EXPECT_EQ(VideoCalls(), 1);
  EXPECT_FALSE(shop->Error->activeSelf());
  GlobalValue::SetVideoAppear(0);
  shop->Action();  // not owned: a purchase
  EXPECT_TRUE(shop->Error->activeSelf());
  EXPECT_EQ(VideoCalls(), 1);
  // Exactly the price is enough and leaves an empty purse.
  Prefs::SetInt("Gold", 200);
  shop->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
  EXPECT_EQ(Prefs::GetInt("Shotgun", 0), 1);
  EXPECT_EQ(Prefs::GetInt("GUN", 0), 12);
  EXPECT_EQ(shop->ActionText->text, "使用");
  // The list entry is updated along with the preference, so the carousel knows about the purchase
  // without being reopened.
  EXPECT_TRUE(shop->ListaRifles[2].HasRifle);
}

TEST_F(GunShop, TheConfirmationPanelBuysTheGunShownOrShowsItsError) {
  Open();
  shop->Direita();  // the rifle, 100
  // Video offers are on, yet the panel answers a shortage with its own error and asks for no
  // video.
  GlobalValue::SetVideoAppear(1);
  Prefs::SetInt("Gold", 50);
  // Opening the panel is what fills in the name of the gun the carousel shows.
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(panel->Nome->text, "Rifle");
  panel->Buy();
  EXPECT_TRUE(shop->Error->activeSelf());
  EXPECT_EQ(VideoCalls(), 0);
  // A refused purchase leaves the panel open; the successful one below takes 100 of the 150 and
  // closes it.
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  Prefs::SetInt("Gold", 150);
  panel->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 50);
  EXPECT_EQ(Prefs::GetString("GUNNAME"), "Rifle");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Put back so that the video offer does not carry over into another test.
  GlobalValue::SetVideoAppear(0);
}

// Paying twice for a gun would only lose gold: an owned gun, bought again from the carousel or
// the panel, is chosen and costs nothing.
TEST_F(GunShop, BuyingAnOwnedGunAgainTakesNoGoldAndChoosesIt) {
  Prefs::SetInt("Rifle", 1);
  // The shop opens on the shotgun, so one step left shows the rifle while another gun is the
  // chosen one.
  Prefs::SetInt("GUN", 12);
  Prefs::SetInt("Gold", 150);
  Open();
  shop->Esquerda();  // the rifle, 100, owned
  shop->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 150);
  EXPECT_EQ(Prefs::GetInt("GUN", 0), 11);
  EXPECT_TRUE(shop->UsingIcom->activeSelf());
  // Chooses the shotgun again, so that the choice checked below can only come from the panel.
  Prefs::SetInt("GUN", 12);
  panel->gameObject()->SetActive(true);
  panel->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 150);
  EXPECT_EQ(Prefs::GetString("GUNNAME"), "Rifle");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(VideoCalls(), 0);
}

TEST(GunShopModel, TheMenuModelHoldsTheChosenGunOrTheFirstOnAFreshInstall) {
  engine::testing::Sim sim;
  engine::Ref<PersonagemInicial> model;
  sim.LoadScene("Menu", [&] {
    GameObject* go = GameObject::Create("Model");
    model = go->AddComponent<PersonagemInicial>();
    // The guns are matched by object name against GUNNAME; with no name stored, the first in the
    // list is shown.
    for (const char* name : {"冲锋枪", "Rifle"}) model->Armas.emplace_back(GameObject::Create(name, go->transform()));
  });
  EXPECT_TRUE(model->Armas[0]->activeSelf());
  EXPECT_FALSE(model->Armas[1]->activeSelf());
  Prefs::SetString("GUNNAME", "Rifle");
  // The chosen name is read when the model is enabled, so switching it off and on stands for
  // coming back to the menu after a purchase.
  model->gameObject()->SetActive(false);
  model->gameObject()->SetActive(true);
  EXPECT_FALSE(model->Armas[0]->activeSelf());
  EXPECT_TRUE(model->Armas[1]->activeSelf());
}

}  // namespace
