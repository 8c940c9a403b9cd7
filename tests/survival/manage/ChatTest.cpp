// The chat box: lines relayed with the server's name for the sender and no markup of their
// own, never empty; the log's display time; and the traffic log in the data folder.
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "survival/manage/ChatLog.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/NetworkTracerLog.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

class ChatTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  ChatLog* chat = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    hero = Play();
    ASSERT_NE(hero, nullptr);
    GameObject* sync = GameObject::Create("NetworkSyncObject");
    sync->AddComponent<NetworkSyncObject>();
    chat = sync->AddComponent<ChatLog>();
    sim.Frames(1);
  }
};

TEST_F(ChatTest, ALineGoesOutUnderTheSendersNameWithoutMarkup) {
  const std::string name = hero->UserName.get();
  chat->ActiveChat = true;
  EXPECT_FALSE(chat->SendChat());  // nothing typed: the field stays open
  EXPECT_TRUE(chat->ActiveChat);
  EXPECT_EQ(chat->Log, "");

  chat->chattext = "hi <b>all</b>\nAdmin : fake";
  EXPECT_TRUE(chat->SendChat());
  EXPECT_FALSE(chat->ActiveChat);
  EXPECT_EQ(chat->chattext, "");
  EXPECT_EQ(chat->Log, "\n<color=yellow>" + name + " : </color>hi (b)all(/b) Admin : fake");

  hero->CmdSendMessage(std::string(300, 'a'));
  EXPECT_EQ(chat->Log.substr(chat->Log.rfind("</color>") + 8), std::string(ChatLog::MaxChatLength, 'a'));
  // A cut never leaves half a character.
  EXPECT_EQ(ChatLog::ChatLine("A", std::string(119, 'x') + "\xE4\xBD\xA0"), "<color=yellow>A : </color>" + std::string(119, 'x'));

  EXPECT_TRUE(chat->showLog);
  sim.Seconds(5.2);
  EXPECT_FALSE(chat->showLog);
  Bastio::gameManager->QuitGame();
  EXPECT_EQ(chat->Log, "");
}

TEST_F(ChatTest, TheTrafficLogWritesALineASecondInTheDataFolder) {
  EXPECT_EQ(NetworkTracerLog::FormatLine(12.6f, 900, 10, 300, 400, 5, 100),
            "00000013: Full: 900 (10/300) ... User: 400 (5/100)");
  engine::Ref<NetworkTracerLog> log = GameObject::Create("Tracer")->AddComponent<NetworkTracerLog>();
  sim.Frames(1);
  ASSERT_EQ(log->TW_Filename.rfind(Paths::DataFolder() + "/NetworkBPS_", 0), 0u);
  ASSERT_TRUE(Files::Exists(log->TW_Filename));
  std::string before, text;
  ASSERT_TRUE(Files::ReadText(log->TW_Filename, before, size_t{1} << 20));  // another run of this minute may have written
  sim.Seconds(3.05);
  ASSERT_TRUE(Files::ReadText(log->TW_Filename, text, size_t{1} << 20));
  const int lines = static_cast<int>(std::count(text.begin() + before.size(), text.end(), '\n'));
  EXPECT_GE(lines, 2);
  EXPECT_LE(lines, 4);
  EXPECT_LE(log->FullBPSMin, log->FullBPSMax);
  Bastio::gameNetwork->Disconnect();
  sim.Seconds(0.5);
  if (log) {
    EXPECT_FALSE(log->Sample());  // a tracer that went with the connection writes nothing either
  }
}

}  // namespace
