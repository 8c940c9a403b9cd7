/*
 * Turns requests from the games into named host calls, and the host's text answers back into
 * grants or stored values. A request leaves its order in a static slot; the answer arrives later
 * through HandleHostAnswer, is parsed, takes the order out of the slot and passes it to a grant
 * method. Purchases are paid here, while video and comment grants are left to the derived bridge,
 * which can use RunVideoGrant for rewards registered by a game. Value answers go to GlobalValue or
 * to the virtual hooks.
 */
#include "services/HostBridge.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/host/HostActivity.h"
#include "engine/scene/GameObjectCore.h"
#include "services/GlobalValue.h"
#include "engine/prefs/Prefs.h"
#include "services/Service.h"
#include "services/Service_Zombie.h"

template <class Bridge>
void HostBridge<Bridge>::CallPay(int index, int num) {
  // Set before the host call, so an answer that arrives before Call returns already finds its
  // order. Only num is kept, since GrantPurchase pays by it; index goes to the host alone.
  // CallPay(3, 2) therefore pays the 1000 coin of order 2.
  order_num = num;
  engine::Host::Call("SDKPay", {index, num});
}

template <class Bridge>
void HostBridge<Bridge>::CallVideo(int code, int price) {
  // GetVideoCallback sets videoDeclined only while the queue is empty, so replacing a declined
  // request does not jump ahead of a waiting one. With code 4 still unanswered, a request for code
  // 7 goes into laterVideos and moves up once 4 is settled.
  if (order_num1 == kNone || videoDeclined) {
    order_num1 = code;
    order_price1 = price;
    videoDeclined = false;
  } else if (laterVideos.size() < kMaxLaterVideos) {
    laterVideos.push_back({code, price});
  } else {
    engine::Debug::LogWarning("too many videos waiting for an answer; the last one is replaced");
    laterVideos.back() = {code, price};
  }
  engine::Host::Call("show_Inter_Video_Ad", {code});
}

template <class Bridge>
void HostBridge<Bridge>::NextVideo() {
  // The flag belonged to the request just settled and must not carry over to the next one, which a
  // new CallVideo would otherwise overwrite.
  videoDeclined = false;
  if (laterVideos.empty()) {
    order_num1 = kNone;
    order_price1 = 0;
    return;
  }
  order_num1 = laterVideos.front().code;
  order_price1 = laterVideos.front().price;
  laterVideos.pop_front();
}

template <class Bridge>
void HostBridge<Bridge>::CallComment(int order) {
  order_num2 = order;
  engine::Host::Call("show_Cm_Dialog", {order});
}

template <class Bridge>
void HostBridge<Bridge>::CallCdkey() { engine::Host::Call("show_Ex_Dialog"); }
template <class Bridge>
void HostBridge<Bridge>::CallBudan() { engine::Host::Call("check_Budan_Now"); }
template <class Bridge>
void HostBridge<Bridge>::CallGetNoTest_BL() { engine::Host::Call("get_NoTest_BL"); }
template <class Bridge>
void HostBridge<Bridge>::CallShowAdsLevel() { engine::Host::Call("get_Show_Ad_Level"); }
template <class Bridge>
void HostBridge<Bridge>::CallShowAds() { engine::Host::Call("show_Inter_Ad"); }
template <class Bridge>
void HostBridge<Bridge>::CallUIType() { engine::Host::Call("get_UI_Type"); }
template <class Bridge>
void HostBridge<Bridge>::CallVideoAppeared() { engine::Host::Call("get_Show_Video_Button"); }
template <class Bridge>
void HostBridge<Bridge>::CallCommentAppeared() { engine::Host::Call("get_Show_Cm_Button"); }
template <class Bridge>
void HostBridge<Bridge>::CallInMenu() { engine::Host::Call("in_Maps_Screen"); }
template <class Bridge>
void HostBridge<Bridge>::CallInGame() { engine::Host::Call("in_Game_Screen"); }
template <class Bridge>
void HostBridge<Bridge>::CallCheckAgain() { engine::Host::Call("checkSendFlag_Again"); }
template <class Bridge>
void HostBridge<Bridge>::CallShowToast(const std::string& text) { engine::Host::Call("showToast", {text}); }
template <class Bridge>
void HostBridge<Bridge>::OpenMoreGame() { engine::Host::Call("Vrel_MoreGame"); }

template <class Bridge>
void HostBridge<Bridge>::OpenInfo() {
  if (engine::GameObject* info = engine::GameObject::Find("Canvas/Information")) info->SetActive(true);
}

namespace {

// Takes the slot's order and leaves the slot empty.
int Consume(int& slot, int none) { return std::exchange(slot, none); }

}  // namespace

template <class Bridge>
void HostBridge<Bridge>::GetPayCallback(std::string text) {
  std::optional<bool> paid = engine::ParseBool(text);
  // A "false" or unreadable text returns before the slot is touched, so the order can still be
  // granted by a later "true".
  if (!paid || !*paid) return;
  // The slot is emptied before the grant runs, so a second "true" for the same order arrives with
  // kNone, for which GrantPurchase pays nothing.
  GrantPurchase(Consume(order_num, kNone));
}

template <class Bridge>
void HostBridge<Bridge>::GetVideoCallback(std::string text) {
  std::optional<bool> watched = engine::ParseBool(text);
  if (!watched) return;
  if (!*watched) {
    // Declined: with later requests waiting, this answer was the oldest one's; otherwise it
    // stays pending for a late "true".
    if (!laterVideos.empty())
      NextVideo();
    else
      videoDeclined = true;
    return;
  }
  // Code and price are copied out because NextVideo overwrites both. Moving on before the grant
  // runs also lets the grant ask for another video: that request takes a free slot or queues
  // behind those waiting, and is not wiped afterwards.
  int code = order_num1;
  int price = order_price1;
  NextVideo();
  // The price is visible only while the grant runs: for a request made with price 50,
  // GrantedVideoPrice() gives 50 inside the grant and 0 after it.
  grantedPrice = price;
  GrantVideo(code);
  grantedPrice = 0;
}

template <class Bridge>
void HostBridge<Bridge>::GetCmCallback(std::string text) {
  std::optional<bool> done = engine::ParseBool(text);
  if (!done || !*done) return;
  GrantComment(Consume(order_num2, kNone));
  CallCommentAppeared();
}

template <class Bridge>
void HostBridge<Bridge>::GetEx_ID(std::string text) {
  std::optional<int> id = engine::ParseInt(text);
  if (!id || *id < 1 || *id > 10) return;
  // Pays 500 coin per step of the id: 1 adds 500, 3 adds 1500 and 10 adds 5000.
  engine::Prefs::AddInt(GlobalValue::coin, 500 * *id);
}

template <class Bridge>
void HostBridge<Bridge>::GetBudanCallback(std::string text) {
  std::optional<int> order = engine::ParseInt(text);
  if (!order || *order == 0) return;
  // Reuses the purchase path: the order is put in the slot and the "true" below consumes it at
  // once, so the text "2" pays 1000 coin. An order already pending in the slot is replaced.
  order_num = *order;
  GetPayCallback("true");
}

template <class Bridge>
void HostBridge<Bridge>::GetValueOfVideoCallback(std::string text) {
  // A text that is not an integer leaves the stored value as it was; the other value answers below
  // do the same.
  if (auto value = engine::ParseInt(text)) GlobalValue::SetVideoAppear(*value);
}

template <class Bridge>
void HostBridge<Bridge>::GetValueOfCommentCallback(std::string text) {
  if (auto value = engine::ParseInt(text)) GlobalValue::SetCommentAppear(*value);
}

template <class Bridge>
void HostBridge<Bridge>::GetUIType(std::string text) {
  if (auto value = engine::ParseInt(text)) GlobalValue::SetUITpyeAppear(*value);
}

template <class Bridge>
void HostBridge<Bridge>::GetPercentCallback(std::string text) {
  // The value is not stored here. It goes to a virtual hook that does nothing unless the derived
  // bridge overrides it, as with OnShowAdsLevel.
  if (auto value = engine::ParseInt(text)) OnPercent(*value);
}

template <class Bridge>
void HostBridge<Bridge>::GetShowAdsLevel(std::string text) {
  if (auto value = engine::ParseInt(text)) OnShowAdsLevel(*value);
}

#define HOST_BRIDGE_DISPATCH_ENTRY(name) {#name, &HostBridge::name},

template <class Bridge>
bool HostBridge<Bridge>::HandleHostAnswer(std::string_view method, const std::string& text) {
  // Built from the same macro list as kNames in IsHostAnswer, so a name added to
  // HOST_BRIDGE_ANSWERS is both recognised and dispatched. Its handler must be a member of that
  // name taking one std::string.
  static const std::pair<std::string_view, void (HostBridge::*)(std::string)> kAnswers[] = {
      HOST_BRIDGE_ANSWERS(HOST_BRIDGE_DISPATCH_ENTRY)};
  for (const auto& [name, handler] : kAnswers) {
    if (name == method) {
      (this->*handler)(text);
      return true;
    }
  }
  engine::Debug::LogWarning("host answer " + std::string(method) + " is not one the bridge takes; ignored");
  return false;
}

#define HOST_BRIDGE_NAME_ENTRY(name) #name,

template <class Bridge>
bool HostBridge<Bridge>::IsHostAnswer(std::string_view method) {
  static constexpr std::string_view kNames[] = {HOST_BRIDGE_ANSWERS(HOST_BRIDGE_NAME_ENTRY)};
  for (std::string_view name : kNames)
    if (name == method) return true;
  return false;
}

template <class Bridge>
void HostBridge<Bridge>::GrantPurchase(int order) {
  switch (order) {
    case 1:
      engine::Prefs::AddInt(GlobalValue::coin, 500);
      // The record flag is stored and outlasts the session, while hiding the button affects only
      // the scene now loaded; the button is skipped when its path is not found.
      GlobalValue::SetRecordFlag(0);
      if (auto* buy = engine::GameObject::Find("Canvas/MainMenuBackground/Shop/MainMenuShop(Clone)/Commodity1/Buy1"))
        buy->SetActive(false);
      break;
    case 2: engine::Prefs::AddInt(GlobalValue::coin, 1000); break;
    case 3: engine::Prefs::AddInt(GlobalValue::coin, 5000); break;
    case 4: engine::Prefs::AddInt(GlobalValue::coin, 10000); break;
    case 5: engine::Prefs::AddInt(GlobalValue::coin, 20000); break;
    // An empty slot's kNone (99) ends here, as does any order outside 1 to 5, and nothing is paid.
    default: break;
  }
}

template <class Bridge>
std::map<int, typename HostBridge<Bridge>::Grant>& HostBridge<Bridge>::VideoGrants() {
  // Created on first use, so a grant registered during static initialisation of another source
  // file finds a constructed map. Each Bridge class has its own map, so a grant registered for one
  // is not found by the other.
  static std::map<int, Grant> grants;
  return grants;
}

template <class Bridge>
void HostBridge<Bridge>::SetVideoGrant(int code, Grant grant) {
  // An empty std::function is not stored, so each entry RunVideoGrant finds can be called.
  if (grant)
    VideoGrants()[code] = std::move(grant);
  else
    VideoGrants().erase(code);
}

template <class Bridge>
bool HostBridge<Bridge>::RunVideoGrant(int code) {
  auto found = VideoGrants().find(code);
  if (found == VideoGrants().end()) return false;
  // A copy, so that a grant may replace itself.
  Grant grant = found->second;
  grant();
  return true;
}

// The member bodies are defined in this source file and not in the header, so each bridge class
// needs its instantiation here; a further one without it would fail to link.
template class HostBridge<Service>;
template class HostBridge<Service_Zombie>;
