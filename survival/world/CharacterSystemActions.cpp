// The character's attacks, interaction, hand-over, saves and chat commands.
#include "engine/core/Log.h"
#include "engine/net/NetworkConnection.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerSave.h"
#include "survival/world/CharacterSystem.h"

#include "survival/manage/ChatLog.h"
#include "survival/manage/NetworkSyncObject.h"

using engine::Vector3;

void CharacterSystem::DoDamageByItemIndex(const Vector3& origin, const Vector3& direction, int itemid, uint8_t seed) {
  engine::CmdSend(this, "CmddoDamagebyItemIndex", origin, direction, itemid, seed);
}
void CharacterSystem::DoDamage() { engine::CmdSend(this, "CmdOriginDamage"); }
void CharacterSystem::DoDamage(const Vector3& origin, const Vector3& direction, uint8_t num, uint8_t spread,
                               uint8_t seed, uint8_t damage, float distance, uint8_t penetrate, int id, uint8_t team) {
  engine::CmdSend(this, "CmddoDamage", origin, direction, num, spread, seed, damage, distance, penetrate, id, team);
}
void CharacterSystem::DoOverlapDamage(const Vector3& origin, const Vector3& direction, uint8_t damage, float distance,
                                      float dot, int id, uint8_t team) {
  engine::CmdSend(this, "CmddoOverlapDamage", origin, direction, damage, distance, dot, id, team);
}
void CharacterSystem::AttackAnimation(int attacktype) {
  AttackType = attacktype;
  engine::CmdSend(this, "CmdAttackAnimation", static_cast<uint8_t>(attacktype));
}
void CharacterSystem::AttackAnimation() { AttackAnimation(AttackType); }
void CharacterSystem::AttackTo(const Vector3& direction, uint8_t attacktype) {
  engine::CmdSend(this, "CmdattackTo", direction, attacktype);
}
void CharacterSystem::Checking(const Vector3&, const Vector3&) {}
void CharacterSystem::Interactive(const Vector3& origin, const Vector3& direction) {
  if (IsMine) engine::CmdSend(this, "CmdInteractive", origin, direction);
}
void CharacterSystem::Interactive(engine::GameObject*) {}
void CharacterSystem::PlayDamageSound() {}
void CharacterSystem::PlayIdleSound() {}
void CharacterSystem::PickupItemCallback(ItemData*) {}
void CharacterSystem::PickupItemBackpackCallback(ItemBackpack*) {}
void CharacterSystem::PickupStockCallback(ItemStocker*) {}

void CharacterSystem::CmdAttackAnimation(uint8_t attacktype) { engine::RpcSend(this, "RpcAttackAnimation", attacktype); }
void CharacterSystem::RpcAttackAnimation(uint8_t attacktype) { PlayAttackAnimation(true, attacktype); }
void CharacterSystem::CmdattackTo(Vector3, uint8_t attacktype) { PlayAttackAnimation(true, attacktype); }
void CharacterSystem::CmddoDamage(Vector3, Vector3, uint8_t, uint8_t, uint8_t, uint8_t, float, uint8_t, int, uint8_t) {}
void CharacterSystem::RpcdoDamage(Vector3, Vector3, uint8_t, uint8_t, uint8_t, uint8_t, float, uint8_t, int, uint8_t) {}
void CharacterSystem::CmddoDamagebyItemIndex(Vector3, Vector3, int, uint8_t) {}
void CharacterSystem::RpcdoDamagebyItemIndex(Vector3, Vector3, int, uint8_t) {}
void CharacterSystem::CmdOriginDamage() {}
void CharacterSystem::RpcOriginDamage() {}
void CharacterSystem::CmddoOverlapDamage(Vector3, Vector3, uint8_t, float, float, int, uint8_t) {}
void CharacterSystem::RpcdoOverlapDamage(Vector3, Vector3, uint8_t, float, float, int, uint8_t) {}
void CharacterSystem::CmdDirectObjectInteractive(engine::NetworkInstanceId) {}
void CharacterSystem::CmdInteractive(Vector3, Vector3) {}
void CharacterSystem::TargetReciveItem(engine::NetworkConnection*, std::string, int, int) {}
void CharacterSystem::TargetReciveItemBackpack(engine::NetworkConnection*, std::string) {}
void CharacterSystem::TargetReciveStock(engine::NetworkConnection*, engine::NetworkInstanceId) {}
void CharacterSystem::CmdRequestSpawnObject(Vector3, engine::Quaternion, std::string, std::string) {}
void CharacterSystem::CmdRequestThrowObject(Vector3, engine::Quaternion, std::string, Vector3) {}
// The client sends only what was typed; the name in front is the one the server knows.
void CharacterSystem::CmdSendMessage(std::string text) {
  if (text.empty()) return;
  engine::RpcSend(this, "RpcGotMessage", ChatLog::ChatLine(UserName, text));
}
void CharacterSystem::RpcGotMessage(std::string text) {
  if (NetworkSyncObject* sync = Bastio::NetworkObject())
    if (auto* chat = sync->GetComponent<ChatLog>()) chat->AddLog(text);
}

// ---- saves ----

std::string CharacterSystem::SaveKey() const {
  return PlayerSave::Suffix(UserID, CharacterKey, UserName);
}

void CharacterSystem::SaveCharacterData(bool saveToHost) {
  PlayerSave* save = Bastio::playerSave.get();
  if (!save) return;
  std::string text = save->GetPlayerSaveToText(this);
  if (saveToHost)
    engine::CmdSend(this, "CmdSaveCharacterData", text);
  else
    save->SaveToLocal(text);
}

void CharacterSystem::LoadCharacterData(bool saveToHost) {
  if (!IsMine) return;
  std::string key = SaveKey();
  if (saveToHost) {
    engine::CmdSend(this, "CmdGetSaveData", key);
  } else if (PlayerSave* save = Bastio::playerSave.get()) {
    save->ReceiveDataAndApply(save->GetDataFromLocal(key), this);
  }
}

void CharacterSystem::RemoveCharacterData() {
  if (isServer()) PlayerSave::DeleteSave(UserID, CharacterKey, UserName);
}

void CharacterSystem::CmdSaveCharacterData(engine::NetworkConnection* /*from*/, std::string savedata) {
  if (PlayerSave* save = Bastio::playerSave.get()) save->SaveToServer(savedata, *this);
}

void CharacterSystem::CmdGetSaveData(engine::NetworkConnection* from, std::string hasKey) {
  if (UserID.get().empty()) return;
  PlayerSave* save = Bastio::playerSave.get();
  if (!save) return;
  engine::TargetSend(this, from ? from : connectionToClient(), "TargetGetData", save->GetDataFromServer(hasKey, *this));
}

void CharacterSystem::TargetGetData(engine::NetworkConnection*, std::string data) {
  if (PlayerSave* save = Bastio::playerSave.get()) save->ReceiveDataAndApply(data, this);
}
