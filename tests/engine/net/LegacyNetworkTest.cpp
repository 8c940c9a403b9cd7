/*
 * Exercises the legacy networking layer with no live peer: a connect that fails, the on/off
 * switches, and a view that streams its observed component. The view test writes into one
 * BitStream, builds a reading stream from the same bytes and hands it to the same view, so a
 * single PoseSender plays both ends. Received values land in fields separate from the transform,
 * which lets the test tell them from the sent ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/net/BitStream.h"
#include "engine/net/LegacyNetwork.h"
#include "engine/net/NetworkView.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// Shares its object's local position and rotation, as the arena's networked player does.
class PoseSender : public Behaviour {
  ENGINE_MESSAGES(PoseSender, Behaviour, {"OnSerializeNetworkView", &PoseSender::OnSerializeNetworkView})
 public:
  Vector3 readPosition;
  Quaternion readRotation;
  void OnSerializeNetworkView(BitStream* stream) {
    Vector3 p = transform()->localPosition();
    Quaternion q = transform()->localRotation();
    // When reading, the locals start from the last received pose, so a Serialize call that fails
    // and leaves its argument alone stores the old value back, not the transform's.
    if (!stream->isWriting()) {
      p = readPosition;
      q = readRotation;
    }
    stream->Serialize(p);
    stream->Serialize(q);
    if (stream->isReading()) {
      readPosition = p;
      readRotation = q;
    }
  }
};

TEST(LegacyNetwork, ConnectFailsAndTheSwitchesKeepTheirValues) {
  LogCapture log;
  EXPECT_EQ(LegacyNetwork::Connect("127.0.0.1", 25000), NetworkConnectionError::ConnectionFailed);
  EXPECT_TRUE(log.Contains("127.0.0.1:25000", LogLevel::Warning));
  EXPECT_FALSE(LegacyNetwork::isClient());
  EXPECT_TRUE(LegacyNetwork::isMessageQueueRunning());
  LegacyNetwork::SetMessageQueueRunning(false);
  EXPECT_FALSE(LegacyNetwork::isMessageQueueRunning());
  // The switches are static and no fixture resets them, so each is turned back on before the test
  // ends.
  LegacyNetwork::SetMessageQueueRunning(true);
  LegacyNetwork::SetSendingEnabled(0, false);
  EXPECT_FALSE(LegacyNetwork::GetSendingEnabled(0));
  EXPECT_TRUE(LegacyNetwork::GetSendingEnabled(1));
  LegacyNetwork::SetSendingEnabled(0, true);
  EXPECT_TRUE(LegacyNetwork::GetSendingEnabled(0));
  LegacyNetwork::SetSendingEnabled(32, false);
  EXPECT_TRUE(log.Contains("no group 32", LogLevel::Error));
}

TEST(LegacyNetwork, AViewRunsItsObservedComponentOverAStream) {
  Sim sim;
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetLocalPosition(Vector3(1, 2, 3));
  player->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  auto* sender = player->AddComponent<PoseSender>();
  auto* view = player->AddComponent<NetworkView>();
  view->observed = sender;

  BitStream out;
  ASSERT_TRUE(view->Serialize(out));
  // Three position floats and four rotation floats, with no tags between, so reader and writer
  // must keep the same order.
  EXPECT_EQ(out.bytes().size(), 7 * sizeof(float));
  BitStream in(out.bytes());
  ASSERT_TRUE(in.isReading());
  ASSERT_TRUE(view->Serialize(in));
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(sender->readPosition, Vector3(1, 2, 3));
  EXPECT_EQ(sender->readRotation, Quaternion::Euler(0, 90, 0));

  // A short stream fails and leaves the values as they were.
  std::vector<uint8_t> cut(out.bytes().begin(), out.bytes().begin() + 5 * sizeof(float));
  // Five floats cover the whole position but only two of the rotation's four.
  BitStream shortIn(cut);
  // Identity differs from the rotation read earlier, so a stray write would show.
  sender->readRotation = Quaternion::identity();
  view->Serialize(shortIn);
  EXPECT_TRUE(shortIn.failed());
  EXPECT_EQ(sender->readRotation, Quaternion::identity());

  LogCapture log;
  view->observed = player->transform();
  EXPECT_FALSE(view->Serialize(out));
  view->observed = nullptr;
  EXPECT_FALSE(view->Serialize(out));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
