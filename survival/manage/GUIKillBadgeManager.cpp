/*
 * Keeps the kill feed as a list of timed lines: pushing copies the template, stamps it with the
 * current time and appends it, and Update places the lines by their index and drops the expired
 * ones. Since the lines share one LifeTime and sit in push order, the oldest leaves first and the
 * rest move up.
 */
#include "survival/manage/GUIKillBadgeManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "survival/manage/GUIKillBadge.h"

void GUIKillBadgeManager::PushKillText(const std::string& killer, const std::string& victim,
                                       const std::string& killtype) {
  PushText(killer + " <color='#FF9900'>" + killtype + "</color> " + victim);
}

void GUIKillBadgeManager::PushText(const std::string& text) {
  if (!killBadge) return;
  GUIKillBadge* badge = engine::GameObject::Instantiate(killBadge.get());
  if (!badge) return;
  badge->transform()->SetParent(transform(), false);
  badge->gameObject()->SetActive(true);
  if (badge->KillText) badge->KillText->text = text;
  // Starts the line's life; Update measures its age from this stamp.
  badge->timeTemp = engine::Time::time();
  badgeList.push_back(badge);
}

void GUIKillBadgeManager::Update() {
  const engine::RectTransform* shape = killBadge ? killBadge->GetComponent<engine::RectTransform>() : nullptr;
  const float w = shape ? shape->sizeDelta.x : 0, h = shape ? shape->sizeDelta.y : 0;
  const float now = engine::Time::time();
  // A removal lets the next line move into place i; it is handled on the next frame.
  for (size_t i = 0; i < badgeList.size(); ++i) {
    GUIKillBadge* badge = badgeList[i].get();
    if (!badge) continue;
    if (auto* rect = badge->GetComponent<engine::RectTransform>()) {
      // With a template of 200 by 30 the first line lies at (-100, -15) and the second at (-100,
      // -45), half a size in from the anchor.
      rect->anchoredPosition = engine::Vector2(-(w * 0.5f), -(static_cast<float>(i) * h + h * 0.5f));
      if (shape) badge->transform()->SetLocalScale(killBadge->transform()->localScale());
    }
    // A line pushed at 12 s with LifeTime 5 goes on the first frame after 17 s.
    if (badge->timeTemp + LifeTime < now) {
      engine::Destroy(badge->gameObject());
      badgeList.erase(badgeList.begin() + static_cast<long>(i));
    }
  }
}
