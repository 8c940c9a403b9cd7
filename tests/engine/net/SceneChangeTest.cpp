#include <gtest/gtest.h>

#include "NetKit.h"
#include "engine/scene/GameObject.h"

namespace nettest {
namespace {

class SceneChange : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    sim.rt().RegisterScene("Camp", [] {
      GameObject* gate = GameObject::Create("Gate");
      gate->AddComponent<NetworkIdentity>();
      gate->AddComponent<Avatar>()->title = "camp";
      GameObject::Create("Tent");
    });
  }
  static int Avatars() { return static_cast<int>(GameObject::FindObjectsOfType<Avatar>().size()); }
};

TEST_F(SceneChange, ASecondClientFollowsTheServerIntoTheNewScene) {
  NetworkClient* host = Host(3);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  NetworkClient* idle = NetworkServer::ConnectInProcessClient();  // connected, never ready
  ASSERT_TRUE(other->Ready());
  ASSERT_TRUE(other->AddPlayer(0));
  sim.Frames(1);
  NetworkInstanceId oldDoor = Find("Door")->netId();
  ASSERT_NE(CopyOf(other, Find("Door")), nullptr);
  Ref<GameObject> oldPlayer = Player(other)->gameObject();

  manager->ServerChangeScene("Camp");
  sim.Frames(2);
  ASSERT_EQ(Runtime::Current().activeSceneName(), "Camp");
  EXPECT_FALSE(oldPlayer) << "the old scene's copies are gone";
  EXPECT_EQ(other->FindLocalObject(oldDoor), nullptr);

  // The new scene's object reached the client as a copy of its own, with its state.
  Avatar* gate = Find("Gate");
  ASSERT_NE(gate, nullptr);
  Avatar* gateCopy = CopyOf(other, gate);
  ASSERT_NE(gateCopy, nullptr);
  EXPECT_NE(gateCopy, gate);
  EXPECT_EQ(gateCopy->title.get(), "camp");
  EXPECT_FALSE(gateCopy->isServer());
  EXPECT_TRUE(gateCopy->isClient());

  // Both clients have their players again, and each sees the other's.
  Avatar* hostPlayer = Player(host);
  Avatar* otherPlayer = Player(other);
  ASSERT_NE(hostPlayer, nullptr);
  ASSERT_NE(otherPlayer, nullptr);
  EXPECT_TRUE(otherPlayer->isLocalPlayer());
  EXPECT_FALSE(otherPlayer->isServer());
  EXPECT_NE(CopyOf(other, hostPlayer), nullptr);
  GameObject* serverSide = NetworkServer::FindLocalObject(otherPlayer->netId());
  ASSERT_NE(serverSide, nullptr);
  EXPECT_TRUE(serverSide->GetComponent<Avatar>()->isServer());
  // Server: gate, two players; the follower: gate, two players. The idle client has none.
  EXPECT_EQ(Avatars(), 6);
  EXPECT_TRUE(idle->localPlayers().empty());
  EXPECT_EQ(idle->FindLocalObject(gate->netId()), nullptr);

  // The paths of the copies work in the new scene: commands and state both ways.
  Journal().clear();
  CmdSend(otherPlayer, "CmdSay", "hello");
  EXPECT_EQ(Journal(), std::vector<std::string>{"H CmdSay hello"});
  gate->health = 40;
  sim.Frames(1);
  EXPECT_EQ(gateCopy->health.get(), 40);
}

}  // namespace
}  // namespace nettest
