// Commands, client calls and targeted calls on a host, with and without an in-process client.
#include "NetKit.h"

namespace nettest {
namespace {

using Calls = NetFixture;

TEST_F(Calls, CommandFromTheLocalPlayerRunsAtOnce) {
  NetworkClient* host = Host();
  Avatar* player = Player(host);
  ASSERT_NE(player, nullptr);
  // Starting the host also writes to the journal; clearing it leaves only the entries made by the
  // calls below.
  Journal().clear();
  CmdSend(player, "CmdMove", Vector3(1, 2, 3), 7);
  EXPECT_EQ(player->moved, Vector3(1, 2, 3));
  CmdSend(player, "CmdSay", "hi");
  CmdSend(player, "CmdWho", 4);
  // No frame runs between sending and this check, so the commands ran inside CmdSend. CmdWho
  // records the sender's connection, 0 for the host's own client, before its argument.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"H CmdMove 7", "H CmdSay hi", "H CmdWho 0 4"}));
}

TEST_F(Calls, CommandFromAnObjectWithoutAuthorityIsRefused) {
  Host();
  GameObject* loose = GameObject::Instantiate(sim.rt().GetTemplate("Crate"));  // never spawned
  Journal().clear();
  // A client is running here, so it is the missing authority that stops the command. That is
  // logged as a warning, while sending with no client at all, in the next test, is an error.
  CmdSend(loose->GetComponent<Avatar>(), "CmdMove", Vector3(), 1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(sim.log().Contains("Trying to send command for object without authority.", LogLevel::Warning));
}

TEST_F(Calls, CommandWithoutAClientIsRefused) {
  ASSERT_TRUE(manager->StartServer());
  // The online scene loads at the end of the frame, so Door cannot be found before this.
  sim.Frames(1);
  Avatar* door = Find("Door");
  ASSERT_NE(door, nullptr);
  ASSERT_TRUE(door->isServer());
  Journal().clear();
  CmdSend(door, "CmdSay", "x");
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(sim.log().Contains("Command function CmdSay called on server.", LogLevel::Error));
}

TEST_F(Calls, InProcessClientCommandsNeedOwnership) {
  // The host's own client takes one of the two places, which leaves one for the second client.
  NetworkClient* host = Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_TRUE(other->Ready());
  ASSERT_TRUE(other->AddPlayer(0));
  Avatar* mine = Player(other);
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->isLocalPlayer());
  // This is the second client's own copy, a different object from the one the server holds for the
  // same player.
  EXPECT_FALSE(mine->isServer());
  Avatar* doorCopy = CopyOf(other, Find("Door"));
  Avatar* hostPlayerCopy = CopyOf(other, Player(host));
  ASSERT_NE(doorCopy, nullptr);
  ASSERT_NE(hostPlayerCopy, nullptr);
  Journal().clear();

  CmdSend(mine, "CmdWho", 9);  // runs on the server's copy, from connection 1
  CmdSend(doorCopy, "CmdSay", "open");
  CmdSend(hostPlayerCopy, "CmdSay", "steal");
  EXPECT_EQ(Journal(), std::vector<std::string>{"H CmdWho 1 9"});
  // Door belongs to no client and the other avatar to connection 0, so each of the two sends is
  // refused with its own warning.
  EXPECT_EQ(sim.log().Count(LogLevel::Warning), 2);
  EXPECT_TRUE(sim.log().Contains("Trying to send command for object without authority.", LogLevel::Warning));
}

TEST_F(Calls, ClientCallsReachTheHostsClientAtOnceInCallOrderAndEveryOtherClient) {
  Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  // Being ready is enough to receive client calls; this client never adds a player.
  ASSERT_TRUE(other->Ready());
  Avatar* door = Find("Door");
  Journal().clear();
  RpcSend(door, "RpcHit", 5, 1.5f, true);
  RpcSend(door, "RpcHit", 6, 0, false);
  // Each call reaches both clients before the next is sent, so the entries alternate instead of
  // being grouped by client. The plain 0 in the second call arrives as a float.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"H RpcHit 5 1.500000 crit", "C RpcHit 5 1.500000 crit",
                                                 "H RpcHit 6 0.000000", "C RpcHit 6 0.000000"}));

  Journal().clear();
  // Only the server's object may send client calls. From a client's copy nothing is delivered, not
  // even to that client itself.
  RpcSend(CopyOf(other, door), "RpcHit", 1, 1, true);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(sim.log().Contains("RPC Function RpcHit called on client.", LogLevel::Error));
}

TEST_F(Calls, TargetedCallReachesOnlyItsConnection) {
  Host(2);
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_TRUE(other->Ready());
  Avatar* door = Find("Door");
  // Connection 0 is the host's own client and connection 1 the one added here; the "on" part of
  // each entry shows where the call arrived.
  NetworkConnection* hostConn = NetworkServer::FindConnection(0);
  NetworkConnection* otherConn = NetworkServer::FindConnection(1);
  ASSERT_NE(otherConn, nullptr);
  Journal().clear();
  TargetSend(door, otherConn, "TargetGive", "apple", 3);
  EXPECT_EQ(Journal(), std::vector<std::string>{"C TargetGive apple 3 on 1"});
  Journal().clear();
  TargetSend(door, hostConn, "TargetGive", std::string("pear"), 1);
  EXPECT_EQ(Journal(), std::vector<std::string>{"H TargetGive pear 1 on 0"});

  // A null connection does not mean everyone: the call is refused with an error.
  TargetSend(door, nullptr, "TargetGive", "x", 1);
  EXPECT_TRUE(sim.log().Contains("TargetRPC Function TargetGive called without a server connection.", LogLevel::Error));
}

TEST_F(Calls, CallsThatDoNotFitTheirDeclarationAreNotSent) {
  NetworkClient* host = Host();
  Avatar* player = Player(host);
  Journal().clear();
  // Commands and client calls are looked up separately, so RpcHit is unknown as a command and
  // CmdSay as a client call. Arguments are counted from 1 in the messages.
  struct Case {
    std::function<void()> send;
    const char* error;
  } cases[] = {
      {[&] { CmdSend(player, "CmdMove", Vector3()); }, "takes 2 argument(s), 1 given"},
      {[&] { CmdSend(player, "CmdMove", "up", 1); }, "argument 1 does not fit"},
      {[&] { CmdSend(player, "CmdFly"); }, "command CmdFly is not declared by Avatar(Clone)"},
      {[&] { CmdSend(player, "RpcHit", 1, 1.0f, true); }, "command RpcHit is not declared"},
      {[&] { RpcSend(player, "CmdSay", "x"); }, "client call CmdSay is not declared"},
  };
  for (auto& c : cases) {
    sim.log().Clear();
    // An empty journal would only show that nothing ran; comparing the count of outgoing messages
    // shows that nothing was sent.
    int before = NetworkTransport::GetOutgoingMessageCount();
    c.send();
    EXPECT_TRUE(sim.log().Contains(c.error, LogLevel::Error)) << c.error;
    EXPECT_EQ(NetworkTransport::GetOutgoingMessageCount(), before) << c.error;
  }
  EXPECT_TRUE(Journal().empty());
}

TEST_F(Calls, SynchronisedVariablesPassedAsArgumentsTravelAsTheirValues) {
  NetworkClient* host = Host();
  Avatar* player = Player(host);
  Avatar* door = Find("Door");
  player->title = "scout";
  door->health = 42;
  const Avatar* constDoor = door;
  Journal().clear();
  // The synchronised variable itself is passed here, not a plain string, and it has to travel as
  // the value it holds.
  CmdSend(player, "CmdSay", player->title);
  RpcSend(door, "RpcHit", door->health, 1.0f, false);
  // Reading through the const pointer passes a const variable, which must be accepted just the
  // same.
  CmdSend(player, "CmdWho", constDoor->health);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"H CmdSay scout", "H RpcHit 42 1.000000", "H CmdWho 0 42"}));
  EXPECT_EQ(sim.log().Count(LogLevel::Error), 0);
}

TEST_F(Calls, CallsTravelOnTheirDeclaredChannel) {
  NetworkClient* host = Host();
  Avatar* player = Player(host);
  std::vector<int> channels;
  // The tap sees each packet as it goes out. The first byte of a packet repeats the number of its
  // channel.
  NetworkTransport::SetPacketTap([&](int, bool, int channel, const std::vector<uint8_t>& packet) {
    channels.push_back(channel);
    EXPECT_EQ(packet[0], channel);
  });
  CmdSend(player, "CmdSay", "a");
  CmdSend(player, "CmdMove", Vector3(), 1);
  // The tap is static and refers to the local vector, so it has to be taken out before the test
  // ends.
  NetworkTransport::SetPacketTap(nullptr);
  // CmdSay goes out on channel 1 and CmdMove on channel 0, in the order they were sent.
  EXPECT_EQ(channels, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace nettest
