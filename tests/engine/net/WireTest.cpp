// What travels: every message is bytes, decoding never reads past the end, malformed input is
// dropped with a warning, and the traffic counts follow the bytes.
#include <random>

#include "NetKit.h"
#include "engine/net/NetworkSystem.h"

namespace nettest {
namespace {

// Values come back in the order and with the types they were written, since the bytes carry no
// type marks. Reaching the end is not a failure in itself; the next read is.
TEST(Reader, ReadsPastTheEndFailAndReturnZero) {
  NetworkWriter w;
  w.Write(uint8_t{7});
  w.Write(3.5f);
  w.WritePackedUInt32(300);
  w.Write(std::string_view("abc"));
  NetworkReader r(w.data(), w.Position());
  EXPECT_EQ(r.ReadByte(), 7);
  EXPECT_EQ(r.ReadSingle(), 3.5f);
  EXPECT_EQ(r.ReadPackedUInt32(), 300u);
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadSingle(), 0.0f);
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(r.ReadByte(), 0);  // a failed reader reads nothing more

  struct Case {
    std::vector<uint8_t> bytes;
    const char* what;
  } cases[] = {
      {{0x05, 'a', 'b'}, "text longer than the buffer"},
      {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}, "packed number of eleven bytes"},
      {{0x80, 0x80, 0x80, 0x80, 0x10}, "packed number above 32 bits"},
      {{0x80}, "packed number cut off"},
  };
  // The text claims 5 bytes and has 2. Packed numbers hold 7 bits a byte, lowest first, with the
  // top bit meaning that more follow: in the five-byte case 0x10 is shifted by 28, giving 2^32,
  // one more than 32 bits can hold.
  for (auto& c : cases) {
    NetworkReader cr(c.bytes.data(), c.bytes.size());
    if (c.bytes[0] == 0x05)
      cr.ReadString();
    else
      cr.ReadPackedUInt32();
    EXPECT_TRUE(cr.failed()) << c.what;
  }
  std::vector<uint8_t> two = {1, 2};
  NetworkReader outer(two.data(), two.size());
  // Asking for 3 bytes out of 2 fails both readers, so a caller may check either one.
  NetworkReader sub = outer.ReadSubReader(3);
  EXPECT_TRUE(outer.failed());
  EXPECT_TRUE(sub.failed());
}

// The fixed seed repeats the same rounds on each run. Lengths run from 0 to 23, so empty buffers
// are covered too, and twelve reads are often enough to run off the end.
TEST(Reader, RandomBytesNeverReadPastTheEnd) {
  std::mt19937 rng(99);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes(rng() % 24);
    // A quarter of the bytes get the top bit forced and half of the rest have it by chance: 1/4 +
    // 3/8 = 5/8 in all, which makes long and cut-off packed numbers common.
    for (auto& b : bytes) b = static_cast<uint8_t>(rng() % 4 ? rng() : 0x80 | rng());  // many continuation bytes
    NetworkReader r(bytes.data(), bytes.size());
    bool failed = false;
    for (int step = 0; step < 12; ++step) {
      size_t before = r.Position();
      switch (rng() % 9) {
        case 0: r.ReadByte(); break;
        case 1: r.ReadBoolean(); break;
        case 2: r.ReadUInt16(); break;
        case 3: r.ReadSingle(); break;
        case 4: r.ReadDouble(); break;
        case 5: r.ReadPackedUInt32(); break;
        case 6: r.ReadPackedUInt64(); break;
        case 7: EXPECT_LE(r.ReadString().size(), bytes.size()); break;
        case 8: {
          NetworkReader sub = r.ReadSubReader(rng() % 8);
          if (!sub.failed()) {
            sub.ReadPackedUInt32();
            EXPECT_LE(sub.Position(), sub.Length());
          }
          break;
        }
      }
      ASSERT_LE(r.Position(), r.Length());
      // `failed` still holds the state after the previous step. The read that first fails may move
      // the position, so only the reads after it must leave it alone.
      if (failed) {
        EXPECT_TRUE(r.failed());  // once failed, always failed, and nothing more is read
        EXPECT_EQ(r.Position(), before);
      }
      failed = r.failed();
    }
  }
}

// One packet as the tap saw it, header included. The bytes are copied, so they can be replayed,
// cut or altered after the traffic is over.
struct Captured {
  int connectionId;
  bool fromServer;
  std::vector<uint8_t> packet;
};

class Wire : public NetFixture {
 protected:
  NetworkClient* host = nullptr;
  NetworkClient* other = nullptr;

  // Sets up a host and a second in-process client, whose server end the tests find as connection
  // 1. The prefab is registered so that clients can build a Crate when told to spawn one. A failed
  // ASSERT here leaves only Start, not the test that called it.
  void Start() {
    host = Host(2);
    other = NetworkServer::ConnectInProcessClient();
    ASSERT_TRUE(other->Ready());
    ASSERT_TRUE(other->AddPlayer(0));
    ClientScene::RegisterPrefab(sim.rt().GetTemplate("Crate"));
  }
  // The end that receives a packet sent from `from` on that connection.
  NetworkConnection* Receiver(const Captured& c) {
    if (!c.fromServer) return NetworkServer::FindConnection(c.connectionId);
    for (NetworkClient* client : NetworkClient::allClients())
      if (client->serverConnectionId() == c.connectionId) return client->connection();
    return nullptr;
  }
  // Runs `traffic` and returns the packets sent meanwhile. The tap holds a reference to the local
  // `out`, so it has to be removed before returning. Calls can't be nested, as the inner one would
  // clear the outer one's tap.
  std::vector<Captured> Record(const std::function<void()>& traffic) {
    std::vector<Captured> out;
    NetworkTransport::SetPacketTap([&](int id, bool fromServer, int, const std::vector<uint8_t>& packet) {
      out.push_back({id, fromServer, packet});
    });
    traffic();
    NetworkTransport::SetPacketTap(nullptr);
    return out;
  }
  int Warnings() { return sim.log().Count(LogLevel::Warning); }
};

TEST_F(Wire, TruncatedMessagesAreDroppedWithAWarning) {
  Start();
  Avatar* door = Find("Door");
  std::vector<Captured> packets = Record([&] {
    CmdSend(Player(host), "CmdMove", Vector3(1, 2, 3), 4);
    CmdSend(Player(other), "CmdSay", "hello");
    RpcSend(door, "RpcHit", 3, 2.5f, true);
    TargetSend(door, NetworkServer::FindConnection(1), "TargetGive", "apple", 2);
    door->health = 12;
    door->title = "open";
    // Changed vars travel when a frame runs, not on assignment. Both changes leave in one update
    // per client, so the count is 2 + 2 + 1 + 2 + 2 = 9.
    sim.Frames(1);
    NetworkServer::Spawn(GameObject::Instantiate(sim.rt().GetTemplate("Crate")));
  });
  ASSERT_EQ(packets.size(), 9u);  // two commands, a call to each client, one target, state and spawn to each
  // The handlers already ran once while recording. From here on an empty journal means that no cut
  // message got as far as a call.
  Journal().clear();
  Avatar* doorCopy = CopyOf(other, door);
  size_t objects = sim.rt().objectCount();

  int feeds = 0;
  for (const Captured& c : packets) {
    NetworkConnection* to = Receiver(c);
    ASSERT_NE(to, nullptr);
    // A packet is a channel byte, a packed length and the message. The assertion below makes sure
    // it holds just one message, so the cuts that follow fall inside it.
    NetworkReader header(c.packet.data(), c.packet.size());
    uint8_t channel = header.ReadByte();
    uint32_t length = header.ReadPackedUInt32();
    const uint8_t* message = c.packet.data() + header.Position();
    ASSERT_EQ(header.Position() + length, c.packet.size());
    // A cut packet, and a well-framed packet around a cut message.
    for (size_t n = 0; n < c.packet.size(); ++n, ++feeds) {
      int before = Warnings();
      to->HandleBytes(c.packet.data(), n);
      EXPECT_GT(Warnings(), before) << "packet cut to " << n;
    }
    // Here the length matches the shortened message, so the framing is right and the message's own
    // decoder has to notice the cut. Starting at 1 keeps the type byte, so each message still
    // reaches the decoder for its type.
    for (uint32_t n = 1; n < length; ++n, ++feeds) {
      NetworkWriter framed;
      framed.Write(channel);
      framed.WriteBytesAndSize(message, n);
      int before = Warnings();
      to->HandleBytes(framed.data(), framed.Position());
      EXPECT_GT(Warnings(), before) << "message of type " << int(message[0]) << " cut to " << n;
    }
  }
  // Guards against loops that passed because they hardly fed anything.
  EXPECT_GT(feeds, 200);
  EXPECT_TRUE(Journal().empty());
  // A cut spawn must not leave a half-built object behind, and a cut update must not change the
  // values that the recorded traffic had set.
  EXPECT_EQ(sim.rt().objectCount(), objects);
  EXPECT_EQ(doorCopy->health.get(), 12);
  EXPECT_EQ(doorCopy->title.get(), "open");

  // The whole packets still go through.
  for (const Captured& c : packets)
    if (c.fromServer && c.connectionId == 1 && c.packet[2] == static_cast<uint8_t>(NetMsg::ClientRpc))
      Receiver(c)->HandleBytes(c.packet.data(), c.packet.size());
  // In the filter above, packet[2] is the message type: the channel is byte 0 and the length takes
  // one byte while it is below 128. That picks the one RpcHit sent to connection 1, so the second
  // client alone logs it.
  EXPECT_EQ(Journal(), std::vector<std::string>{"C RpcHit 3 2.500000 crit"});
}

TEST_F(Wire, HostileAndGarbageMessagesAreDroppedWithAWarning) {
  Start();
  Avatar* door = Find("Door");
  NetworkConnection* clientEnd = other->connection();
  NetworkConnection* serverEnd = NetworkServer::FindConnection(1);
  uint32_t doorId = door->netId().Value;
  // Builds the valid start of a call on the door. The cases append their own arguments, so each is
  // wrong in one chosen way.
  auto call = [&](NetMsg type, uint32_t hash) {
    NetworkWriter w;
    w.Write(static_cast<uint8_t>(type));
    w.WritePackedUInt32(doorId);
    w.WritePackedUInt32(0);
    w.WritePackedUInt32(hash);
    return w;
  };
  // Wraps a message with a correct channel and length, so that a refusal comes from the message
  // and not from the framing.
  auto frame = [](const NetworkWriter& m) {
    NetworkWriter f;
    f.Write(uint8_t{0});
    f.WriteBytesAndSize(m.data(), m.Position());
    return f;
  };
  struct Case {
    const char* what;
    NetworkWriter message;
    bool toServer;
  };
  std::vector<Case> cases;
  {
    NetworkWriter w = call(NetMsg::TargetRpc, NetCallHash("TargetGive"));
    // In 32 bits 0xfffffff0 + 16 wraps to 0, so a bounds check that adds the length to the
    // position could be fooled. The length has to be compared with what is left.
    w.WritePackedUInt32(0xfffffff0u);  // a text as long as the address space
    cases.push_back({"huge text", w, false});
  }
  {
    NetworkWriter w = call(NetMsg::ClientRpc, NetCallHash("RpcHit"));
    // A bool on the wire is 0 or 1; other values are refused, not read as true.
    w.WritePackedUInt32(1), w.Write(1.0f), w.Write(uint8_t{2});
    cases.push_back({"bool of 2", w, false});
  }
  {
    NetworkWriter w = call(NetMsg::ClientRpc, NetCallHash("RpcHit"));
    // The arguments are complete, yet one byte is left over: a message must be used up exactly.
    w.WritePackedUInt32(1), w.Write(1.0f), w.Write(true), w.Write(uint8_t{0});
    cases.push_back({"trailing byte", w, false});
  }
  {
    NetworkWriter w = call(NetMsg::ClientRpc, NetCallHash("RpcNobody"));
    cases.push_back({"unknown call", w, false});
  }
  {
    NetworkWriter w = call(NetMsg::Command, NetCallHash("RpcHit"));
    // The hash and arguments are right for RpcHit; only the kind of message is wrong. A known hash
    // is not enough, it must also belong to a call of that kind.
    w.WritePackedUInt32(1), w.Write(1.0f), w.Write(true);
    cases.push_back({"client call sent as a command", w, true});
  }
  {
    NetworkWriter w = call(NetMsg::Command, NetCallHash("CmdSay"));
    // The call is well formed and would be accepted for the sender's own player. The door is not
    // owned by connection 1, so the ownership check must stop it.
    w.Write(std::string_view("not yours"));
    cases.push_back({"command for an object the connection does not own", w, true});
  }
  {
    NetworkWriter w;
    w.Write(static_cast<uint8_t>(NetMsg::UpdateVars));
    w.WritePackedUInt32(doorId);
    // The count is a claim with no data behind it, so decoding has to end with the buffer and not
    // trust the number.
    w.WritePackedUInt32(1000000);
    cases.push_back({"a million parts", w, false});
  }
  {
    NetworkWriter w;
    w.Write(static_cast<uint8_t>(NetMsg::Spawn));
    w.WritePackedUInt32(77);
    w.Write(uint8_t{0xff});
    cases.push_back({"spawn flags", w, false});
  }
  {
    NetworkWriter w;
    w.Write(uint8_t{99});
    cases.push_back({"unknown type for a client", w, false});
    cases.push_back({"unknown type for the server", w, true});
  }
  {
    NetworkWriter w;
    w.Write(static_cast<uint8_t>(NetMsg::Spawn));
    cases.push_back({"spawn sent to the server", w, true});
  }
  Journal().clear();
  for (auto& c : cases) {
    int before = Warnings();
    NetworkWriter f = frame(c.message);
    (c.toServer ? serverEnd : clientEnd)->HandleBytes(f.data(), f.Position());
    EXPECT_GT(Warnings(), before) << c.what;
  }

  std::mt19937 rng(20240611);
  // Odd rounds frame their bytes properly and every third round goes to the server: 0 is raw to
  // the server, 1 framed to the client, 2 raw to the client and 3 framed to the server. The fixed
  // seed keeps the outcome repeatable.
  for (int i = 0; i < 400; ++i) {
    std::vector<uint8_t> bytes(rng() % 48);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    if (i % 2 && !bytes.empty()) {  // a well-framed packet around random bytes
      NetworkWriter m;
      m.WriteBytes(bytes.data(), bytes.size());
      NetworkWriter f = frame(m);
      bytes = f.bytes();
    }
    int before = Warnings();
    (i % 3 ? clientEnd : serverEnd)->HandleBytes(bytes.data(), bytes.size());
    EXPECT_GT(Warnings(), before) << "garbage packet " << i;
  }
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(door->isServer());
  EXPECT_NE(CopyOf(other, door), nullptr);
}

// Unlike the tests above, no warning is demanded for each message, because a flipped bit can leave
// it valid with another value. What counts is that decoding stays in bounds and the session
// survives.
TEST_F(Wire, MutatedMessagesAreDroppedOrReadWithinTheirBounds) {
  Start();
  Avatar* door = Find("Door");
  std::vector<Captured> packets = Record([&] {
    CmdSend(Player(host), "CmdMove", Vector3(1, 2, 3), 4);
    CmdSend(Player(other), "CmdSay", "hello");
    CmdSend(Player(other), "CmdWho", 5);
    RpcSend(door, "RpcHit", 3, 2.5f, true);
    TargetSend(door, NetworkServer::FindConnection(1), "TargetGive", "apple", 2);
    door->health = 12;
    door->title = "open";
    sim.Frames(1);
    NetworkServer::Spawn(GameObject::Instantiate(sim.rt().GetTemplate("Crate")));
  });
  ASSERT_GT(packets.size(), 8u);
  // Bit flips past the packet header reach every decoder with plausible but wrong values.
  std::mt19937 rng(424242);
  for (int round = 0; round < 5000; ++round) {
    const Captured& c = packets[rng() % packets.size()];
    std::vector<uint8_t> bytes = c.packet;
    // Flips start at index 2, leaving the channel and the one-byte length intact so that the
    // packet is still unpacked. There are one to three of them, and two may hit the same bit and
    // cancel out.
    for (int flips = 1 + rng() % 3; flips > 0; --flips)
      bytes[2 + rng() % (bytes.size() - 2)] ^= static_cast<uint8_t>(1u << (rng() % 8));
    if (NetworkConnection* to = Receiver(c)) to->HandleBytes(bytes.data(), bytes.size());
    // Lets the engine run on whatever state the altered messages left behind, after rounds 999,
    // 1999 and so on.
    if (round % 1000 == 999) sim.Frames(1);
  }
  sim.Frames(1);
  // The session still works (a flipped message may have been a valid destroy of the copy).
  ASSERT_TRUE(door->isServer());
  Journal().clear();
  RpcSend(door, "RpcHit", 1, 0.5f, false);
  std::vector<std::string> expected = {"H RpcHit 1 0.500000"};
  if (CopyOf(other, door)) expected.push_back("C RpcHit 1 0.500000");
  EXPECT_EQ(Journal(), expected);
}

TEST_F(Wire, ByteCountersFollowTheTraffic) {
  EXPECT_FALSE(NetworkTransport::IsStarted());
  NetworkClient* client = Host();
  Avatar* player = Player(client);
  ASSERT_TRUE(NetworkTransport::IsStarted());
  // Starting the host has already sent messages, so the checks below compare with these readings
  // and not with zero.
  int full = NetworkTransport::GetOutgoingFullBytesCount();
  int user = NetworkTransport::GetOutgoingUserBytesCount();
  int messages = NetworkTransport::GetOutgoingMessageCount();
  EXPECT_GT(full, user);  // the start already sent ready, spawn and owner messages
  EXPECT_GT(user, 0);

  std::vector<Captured> packets = Record([&] { CmdSend(player, "CmdSay", "hello"); });
  ASSERT_EQ(packets.size(), 1u);
  int packetBytes = static_cast<int>(packets[0].packet.size());
  EXPECT_EQ(NetworkTransport::GetOutgoingFullBytesCount(), full + packetBytes);
  EXPECT_EQ(NetworkTransport::GetOutgoingUserBytesCount(), user + packetBytes - 2);  // channel and length
  EXPECT_EQ(NetworkTransport::GetOutgoingMessageCount(), messages + 1);
  // Both ends live in this process and packets are delivered at once, so by now each message sent
  // has also been received.
  EXPECT_EQ(NetworkTransport::GetIncomingMessageCount(), NetworkTransport::GetOutgoingMessageCount());

  full = NetworkTransport::GetOutgoingFullBytesCount();
  sim.Frames(3);  // nothing changed, nothing sent
  EXPECT_EQ(NetworkTransport::GetOutgoingFullBytesCount(), full);
  player->title = "a longer title than before";
  sim.Frames(1);
  // The new title alone is 26 characters, so the growth must exceed that by the framing and the
  // rest of the update.
  EXPECT_GT(NetworkTransport::GetOutgoingFullBytesCount(), full + 26);

  full = NetworkTransport::GetOutgoingFullBytesCount();
  manager->StopHost();
  EXPECT_FALSE(NetworkTransport::IsStarted());
  EXPECT_GE(NetworkTransport::GetOutgoingFullBytesCount(), full);  // counts never go back
}

}  // namespace
}  // namespace nettest
