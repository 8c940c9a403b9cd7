// A door opened through its handle by a character's interaction ray: toggled on the server once
// per cooldown and only with its key, and shown open on every client, late joiners included.
#include "engine/animation/Animator.h"
#include "engine/net/NetworkClient.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "survival/world/DoorFrame.h"
#include "survival/world/DoorOpener.h"
#include "survival/world/FPSRayActive.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Runs a host whose own player faces a spawned door. Tests that need another viewer connect an
// in-process client, which holds its own copy of the door, and compare that copy with the server's
// after a frame.
class DoorTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  DoorFrame* door = nullptr;
  DoorOpener* handle = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    sim.rt().DefineTemplate("Door", [] {
      GameObject* go = GameObject::Create("Door");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<Animator>();
      auto* frame = go->AddComponent<DoorFrame>();
      GameObject* knob = GameObject::Create("Handle", go->transform());
      knob->AddComponent<BoxCollider>()->size = Vector3(0.3f, 0.3f, 0.3f);
      // The handle sits on a child with its own collider and reaches the door only through this
      // pointer, so it must be set for a press to have any effect.
      knob->AddComponent<DoorOpener>()->Door = frame;
    });
    sim.Frames(1);
    Bastio::characterManager->SelectCreateCharacter(0);
    ASSERT_TRUE(Bastio::characterManager->CreateCharacter("Ana"));
    GameNetwork* network = Bastio::gameNetwork.get();
    // The door template is registered with the network before the host starts, so that clients can
    // build their copy when the door is spawned.
    network->spawnPrefabs.push_back(sim.rt().GetTemplate("Door"));
    network->onlineScene = "Land";
    network->StartHost(ConnectionConfig{}, 3);
    sim.Seconds(1.5);
    hero = Playing();
    ASSERT_NE(hero, nullptr);
    // The tests depend on exact distances, so the motor must not move the hero between steps.
    hero->Motor->SetEnabled(false);
    hero->rayActive = hero->gameObject()->AddComponent<FPSRayActive>();
    // Press casts from 1 above the hero straight forward, so the handle's centre lies 2 ahead on
    // the ray and its near face at 2 - 0.15 = 1.85.
    GameObject* go = GameObject::Instantiate(sim.rt().GetTemplate("Door"), hero->transform()->position() + Vector3(0, 1, 2),
                                             Quaternion::identity());
    ASSERT_TRUE(NetworkServer::Spawn(go));
    door = go->GetComponent<DoorFrame>();
    handle = go->GetComponentInChildren<DoorOpener>();
  }
  // The player presses the handle in front of it (the server's interaction ray).
  void Press() {
    // A test may press right after placing the door or moving the hero, so the colliders are
    // brought up to date before the ray is cast.
    Physics::SyncTransforms();
    hero->CmdInteractive(nullptr, hero->transform()->position() + Vector3(0, 1, 0), Vector3::forward());
  }
  // Looks the door up by its network id among the client's own objects. The result is null when
  // the client has no such object, so callers assert on it first.
  static DoorFrame* CopyOf(NetworkClient* client, DoorFrame* door) {
    GameObject* go = client->FindLocalObject(door->netId());
    return go ? go->GetComponent<DoorFrame>() : nullptr;
  }
};

TEST_F(DoorTest, TheHandleTogglesTheDoorForEveryoneOncePerCooldown) {
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());
  sim.Frames(1);
  DoorFrame* copy = CopyOf(other, door);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->IsOpen.get());

  Press();
  EXPECT_TRUE(door->IsOpen.get());
  EXPECT_TRUE(door->animator->GetBool("IsOpen"));
  EXPECT_EQ(handle->characterTemp.get(), hero);  // in use by the presser
  sim.Frames(1);
  EXPECT_TRUE(copy->IsOpen.get());
  EXPECT_TRUE(copy->animator->GetBool("IsOpen"));

  // A second press within half a second changes nothing; after it, the door closes.
  sim.Seconds(0.3);
  Press();
  EXPECT_TRUE(door->IsOpen.get());
  // This press comes about 0.6 s after the first but only 0.3 s after the refused one. It works
  // only if a refused press does not restart the cooldown.
  sim.Seconds(0.3);
  Press();
  EXPECT_FALSE(door->IsOpen.get());
  sim.Frames(1);
  EXPECT_FALSE(copy->IsOpen.get());
  EXPECT_FALSE(copy->animator->GetBool("IsOpen"));

  // A key that is not the door's does nothing.
  sim.Seconds(0.6);
  door->DoorKey = "Red";
  // The cooldown has already run out, so only the key can refuse this. The right key works
  // immediately afterwards, so a wrong key must not start a cooldown either.
  door->AccessDoor("Blue");
  EXPECT_FALSE(door->IsOpen.get());
  door->AccessDoor("Red");
  EXPECT_TRUE(door->IsOpen.get());
}

TEST_F(DoorTest, AClientJoiningLaterSeesTheDoorOpen) {
  Press();
  ASSERT_TRUE(door->IsOpen.get());
  sim.Frames(1);
  // Connects after the toggle, so the open state has to reach this client with the door itself
  // rather than as a later change.
  NetworkClient* late = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(late, nullptr);
  ASSERT_TRUE(late->Ready());
  sim.Frames(1);
  DoorFrame* copy = CopyOf(late, door);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsOpen.get());
  EXPECT_TRUE(copy->animator->GetBool("IsOpen"));
}

TEST_F(DoorTest, TheHandleIsFreedWhenThePresserWalksAway) {
  handle->Offset = Vector3(0, 1, 0);  // measured from the presser's chest
  Press();
  ASSERT_EQ(handle->characterTemp.get(), hero);
  // From the chest the handle was 2 away at the press and is now 1.5 away, so it stays in use.
  hero->transform()->SetPosition(hero->transform()->position() + Vector3(0, 0, 0.5f));
  sim.Frames(1);
  EXPECT_EQ(handle->characterTemp.get(), hero);
  // The net move is 0.5 - 1 = -0.5, which puts the handle 2.5 away, and it is freed on the next
  // frame.
  hero->transform()->SetPosition(hero->transform()->position() + Vector3(0, 0, -1));
  sim.Frames(1);
  EXPECT_EQ(handle->characterTemp.get(), nullptr);
}

}  // namespace
