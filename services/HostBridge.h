#pragma once
// What the two host bridges (Service for the arena and party scenes, Service_Zombie for the
// survival scenes) share: the host calls by method name, the pending order slots, and the
// host's answers with the grants they have in common.
//
// Each bridge class has its own slots (statics of HostBridge<Bridge>), so an order placed
// through one bridge is granted only by a bridge of the same class. A slot is set just before
// its host call; a "true" answer consumes it (back to kNone), a "false" one leaves it, a new
// request of the same kind overwrites it. Videos are the exception: the host shows and answers
// every video asked for, so a video asked for while another still waits for its answer queues
// behind it, and each answer settles the oldest open request with the price it was asked with.
//
// The host reaches the bridge only through the answers listed in HOST_BRIDGE_ANSWERS: they
// are the only methods of the bridge callable by name. Everything else is called from code.
//
// The games call the bridges, so the bridges sit below them: a video reward that reaches into
// a game (arena cash, a party unlock, a survival respawn) is a grant that game registers with
// SetVideoGrant at start-up. The bridge's own rewards (coin, gold, purchases, comments) stay here.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/host/HostActivity.h"
#include "engine/scene/Component.h"

// The host's answers, each taking one text argument.
#define HOST_BRIDGE_ANSWERS(X)  \
  X(GetPayCallback)             \
  X(GetVideoCallback)           \
  X(GetCmCallback)              \
  X(GetEx_ID)                   \
  X(GetBudanCallback)           \
  X(GetValueOfVideoCallback)    \
  X(GetValueOfCommentCallback)  \
  X(GetUIType)                  \
  X(GetPercentCallback)         \
  X(GetShowAdsLevel)

#define HOST_BRIDGE_MESSAGE_ENTRY(name) {#name, &HostBridge::name},

template <class Bridge>
class HostBridge : public engine::Behaviour, public engine::HostAnswerReceiver {
  ENGINE_MESSAGES(HostBridge, engine::Behaviour, HOST_BRIDGE_ANSWERS(HOST_BRIDGE_MESSAGE_ENTRY))

 public:
  static constexpr int kNone = 99;
  static inline int order_num = kNone;   // pending purchase order
  static inline int order_num1 = kNone;  // pending rewarded-video code
  static inline int order_price1 = 0;     // what that video's grant pays (GrantedVideoPrice)
  // Videos asked for while order_num1 still waited for its answer, oldest first (at most
  // kMaxLaterVideos; past that the newest replaces the last).
  struct VideoOrder {
    int code = kNone;
    int price = 0;
  };
  static constexpr size_t kMaxLaterVideos = 8;
  static inline std::deque<VideoOrder> laterVideos;
  // order_num1 was answered "false": it stays for a late "true", and the next request replaces it.
  static inline bool videoDeclined = false;
  static inline int order_num2 = kNone;  // pending comment order
  // When set, start-up skips the two host queries.
  static inline bool InEditor = false;
  // No order pending, as in a fresh process: an answer to a request of an earlier run grants
  // nothing.
  static void ResetSlots() { order_num = order_num1 = order_num2 = kNone; }

  // Host calls. Each names the host method it calls.
  void CallPay1(int index) { CallPay(index, 1); }  // "SDKPay"(index, 1)
  void CallPay2(int index) { CallPay(index, 2); }
  void CallPay3(int index) { CallPay(index, 3); }
  void CallPay4(int index) { CallPay(index, 4); }
  void CallPay5(int index) { CallPay(index, 5); }
  void CallPay9(int index) { CallPay(index, 9); }
  void CallPay(int index, int num);             // "SDKPay"(index, num)
  // "show_Inter_Video_Ad"(code); `price` is handed to the grant of this very request.
  void CallVideo(int code, int price = 0);
  void CallComment(int order);                  // "show_Cm_Dialog"(order)
  void CallCdkey();                             // "show_Ex_Dialog"
  void CallBudan();                             // "check_Budan_Now"
  void CallGetNoTest_BL();                      // "get_NoTest_BL"
  void CallShowAdsLevel();                      // "get_Show_Ad_Level"
  void CallShowAds();                           // "show_Inter_Ad"
  void CallUIType();                            // "get_UI_Type"
  void CallVideoAppeared();                     // "get_Show_Video_Button"
  void CallCommentAppeared();                   // "get_Show_Cm_Button"
  void CallInMenu();                            // "in_Maps_Screen"
  void CallInGame();                            // "in_Game_Screen"
  void CallCheckAgain();                        // "checkSendFlag_Again"
  void CallShowToast(const std::string& text);  // "showToast"(text)
  void OpenMoreGame();                          // "Vrel_MoreGame"
  // Activates "Canvas/Information" when there is one.
  void OpenInfo();

  // Host answers. A text that does not parse ("true"/"false" in any case, or a decimal
  // integer) changes nothing.
  void GetPayCallback(std::string text);
  void GetVideoCallback(std::string text);
  void GetCmCallback(std::string text);
  void GetEx_ID(std::string text);
  void GetBudanCallback(std::string text);
  void GetValueOfVideoCallback(std::string text);
  void GetValueOfCommentCallback(std::string text);
  void GetUIType(std::string text);
  void GetPercentCallback(std::string text);
  void GetShowAdsLevel(std::string text);

  // Runs the answer of that name; any other name is ignored with a warning. False then.
  bool HandleHostAnswer(std::string_view method, const std::string& text) override;
  // Whether the host may call that name.
  static bool IsHostAnswer(std::string_view method);

  // What a "true" video answer for `code` grants, when the bridge itself grants nothing for
  // it; an empty grant removes it. Registering again replaces the grant.
  using Grant = std::function<void()>;
  static void SetVideoGrant(int code, Grant grant);
  // While a video grant runs: the price its request was made with (0 otherwise).
  static int GrantedVideoPrice() { return grantedPrice; }

 protected:
  // The grant of a consumed order; order may be one without a grant.
  void GrantPurchase(int order);
  virtual void GrantVideo(int code) = 0;
  // Runs the grant a game registered for `code`; false when there is none.
  static bool RunVideoGrant(int code);
  virtual void GrantComment(int order) = 0;
  virtual void OnPercent(int /*value*/) {}
  virtual void OnShowAdsLevel(int /*value*/) {}

 private:
  static std::map<int, Grant>& VideoGrants();
  // The next open video request becomes the pending one.
  static void NextVideo();
  static inline int grantedPrice = 0;
};
