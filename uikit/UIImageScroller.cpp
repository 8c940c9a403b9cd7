/*
 * Runs a strip of icons that scrolls along one axis and settles with the selected icon centred in
 * the clip rectangle. Finger events arrive from the UIMove in HandleEvent, which updates scroll
 * position, velocity and press state. Draw calls Step, which turns that state into motion,
 * selection and layout, so the strip settles only while it is drawn. Icons are added first and
 * EnableScroll comes last; an icon, its overlay and its mask share one index. Handlers of the
 * reported events may refill the strip, so the image count is checked again after reports.
 */
#include "uikit/UIImageScroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"

namespace {

using engine::Mathf::Abs;
using engine::Mathf::Clamp;
using engine::Mathf::Sign;

// Friction on one velocity component. A glide that has slowed below 5 keeps that minimum speed
// while no finger is on the strip. Friction stops at zero rather than turning the glide round,
// which long frames would otherwise do.
float Slow(float v, float dt, bool fingerOn) {
  if (Abs(v) >= 5) {
    // With dt 0.1 friction takes off 6: a speed of 20 falls to 14, while 5.5 would become -0.5 and
    // is set to 0 instead.
    float slowed = v - 60 * dt * Sign(v);
    return (slowed > 0) == (v > 0) && slowed != 0 ? slowed : 0;
  }
  // Without a finger, 3 is raised to 5 and -2 to -5; a strip at rest stays at rest.
  if (!fingerOn && v != 0) return 5 * Sign(v);
  return v;
}

}  // namespace

UIImageScroller::UIImageScroller(const engine::Rect& eventRect, const engine::Rect& clipRect,
                                 int countPerRow, engine::Vector2 iconSize, ScrollerDir dir,
                                 bool scalable)
    : m_UIMove(std::make_unique<UIMove>()),
      m_CenterFrameImage(std::make_unique<UIImage>()),
      m_CountPerRow(countPerRow),
      m_IconWidth(static_cast<int>(iconSize.x)),
      m_IconHeight(static_cast<int>(iconSize.y)),
      m_Scalable(scalable),
      m_Dir(dir),
      m_ClipRect(clipRect),
      m_Spacing(iconSize) {
  m_UIMove->SetRect(eventRect);
  // The leading edge of a centred icon along the scroll axis. A clip rectangle at x 100, 300 wide,
  // with icons 80 wide gives 100 + 150 - 40 = 210.
  if (m_Dir == ScrollerDir::Horizontal)
    m_CenterPos = clipRect.x + clipRect.width / 2 - static_cast<float>(m_IconWidth) / 2;
  else
    m_CenterPos = clipRect.y + clipRect.height / 2 - static_cast<float>(m_IconHeight) / 2;
  m_CenterFrameImage->SetParent(this);
  SetUIHandler(this);
}

void UIImageScroller::SetCenterFrameTexture(std::shared_ptr<engine::Material> material,
                                            const engine::Rect& rect) {
  m_CenterFrameImage->SetTexture(std::move(material), rect, AutoRect::AutoSize(rect));
  if (m_Dir == ScrollerDir::Vertical) {
    m_CenterFrameImage->SetRect(engine::Rect(m_ClipRect.x + m_ClipRect.width / 2 - rect.width / 2,
                                             m_ClipRect.y + m_ClipRect.height / 2 - rect.height / 2,
                                             rect.width, rect.height));
  }
}

// Each entry gets an overlay at its own index, hidden until SetOverlay shows it. The strip does
// not take ownership of control; the mover passed in by EnableScroll, for one, belongs to
// m_UIMove.
void UIImageScroller::Add(UIControl* control) {
  if (!control) return;
  UIPanel::Add(control);
  auto overlay = std::make_unique<UIImage>();
  overlay->SetVisible(false);
  overlay->SetParent(this);
  m_overlayImageList.push_back(std::move(overlay));
  // Masks outlive Clear: the images of a refill reuse them by index before new ones are made.
  if (m_MaskList.size() < m_Controls.size()) {
    auto mask = std::make_unique<UIImage>();
    mask->SetParent(this);
    m_MaskList.push_back(std::move(mask));
  }
}

// Call this after the icons are added, so that they keep the indices from 0 and the mover follows
// them. Clear removes the mover as well, so each refill needs this call again.
void UIImageScroller::EnableScroll() {
  Add(m_UIMove.get());
  Reset();
}

void UIImageScroller::Reset() {
  m_SelectionIndex = 0;
  m_ScrollerPos = m_CenterPos;
}

void UIImageScroller::SetSelection(int index) {
  if (index < 0 || index >= ImageCount()) {
    engine::Debug::LogWarning("UIImageScroller.SetSelection: no image " + std::to_string(index));
    return;
  }
  m_SelectionIndex = index;
  // The signs mirror the layout in Step, so that the chosen icon lands on m_CenterPos.
  // Horizontally, with centre 210 and spacing 80, index 2 gives 50, and Step places that icon at
  // 50 + 160 = 210. No event is sent from here.
  if (m_Dir == ScrollerDir::Vertical)
    m_ScrollerPos = m_CenterPos + static_cast<float>(index) * m_Spacing.y;
  else
    m_ScrollerPos = m_CenterPos - static_cast<float>(index) * m_Spacing.x;
}

// Drops the registered overlay textures too, so AddOverlay must be called again before SetOverlay
// can show one.
void UIImageScroller::Clear() {
  RemoveAllControls();
  m_overlayImageList.clear();
  m_overlayInfoList.clear();
}

// Truncates across the scroll axis just as Step does, so the result matches where a settled icon
// of the first column lies. HandleEvent uses it to decide whether a press hits the selected icon.
engine::Rect UIImageScroller::GetCenterRect() const {
  const float w = static_cast<float>(m_IconWidth), h = static_cast<float>(m_IconHeight);
  if (m_Dir == ScrollerDir::Vertical)
    return {std::trunc(m_ClipRect.x + (m_ClipRect.width - w) / 2), m_CenterPos, w, h};
  return {m_CenterPos, std::trunc(m_ClipRect.y + (m_ClipRect.height - h) / 2), w, h};
}

// The overlay's id is its place in the order of these calls, from 0. Step takes the size of all
// overlays from the first one registered, whichever is shown.
void UIImageScroller::AddOverlay(std::shared_ptr<engine::Material> material,
                                 const engine::Rect& texRect) {
  m_overlayInfoList.emplace_back(std::move(material), texRect);
}

void UIImageScroller::SetOverlay(int iconID, int overlayID) {
  UIImage* overlay = OverlayImage(iconID);
  if (!overlay) {
    engine::Debug::LogWarning("UIImageScroller.SetOverlay: no image " + std::to_string(iconID));
    return;
  }
  // -1 means no overlay. It is handled ahead of the range check, which would otherwise log it as
  // an unknown id.
  if (overlayID == -1) {
    overlay->SetVisible(false);
    return;
  }
  if (overlayID < 0 || overlayID >= static_cast<int>(m_overlayInfoList.size())) {
    engine::Debug::LogWarning("UIImageScroller.SetOverlay: no overlay " +
                              std::to_string(overlayID));
    return;
  }
  const TexturePosInfo& info = m_overlayInfoList[static_cast<size_t>(overlayID)];
  overlay->SetTexture(info.m_Material, info.m_TexRect);
  overlay->SetVisible(true);
}

// Reaches only the masks that exist now, so it belongs after the icons are added. The material is
// passed by copy because all masks share it.
void UIImageScroller::SetMaskImage(std::shared_ptr<engine::Material> material,
                                   const engine::Rect& texRect) {
  for (auto& mask : m_MaskList) mask->SetTexture(material, texRect, AutoRect::AutoSize(texRect));
}

UIImage* UIImageScroller::OverlayImage(int index) const {
  if (index < 0 || index >= static_cast<int>(m_overlayImageList.size())) return nullptr;
  return m_overlayImageList[static_cast<size_t>(index)].get();
}

UIImage* UIImageScroller::MaskImage(int index) const {
  if (index < 0 || index >= static_cast<int>(m_MaskList.size())) return nullptr;
  return m_MaskList[static_cast<size_t>(index)].get();
}

// Also null for an entry that is not a UIImage. Step then still sets that entry's rectangle but
// neither scales nor clips it.
UIImage* UIImageScroller::Image(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Controls.size())) return nullptr;
  return dynamic_cast<UIImage*>(m_Controls[static_cast<size_t>(index)]);
}

void UIImageScroller::Report(int command, float wparam, float lparam) {
  if (m_Parent) m_Parent->SendEvent(this, command, wparam, lparam);
}

void UIImageScroller::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
  if (control != m_UIMove.get()) return;  // the images' clicks mean nothing here
  // The pair is a movement in Move but a position in Begin and MovePos.
  const engine::Vector2 p(wparam, lparam);
  switch (command) {
    case UIMove::Begin:
      if (!m_EnableLongPress) return;
      m_BeginPos = p;
      // -1 means that no press is being timed. Timing starts only for a finger that lands on the
      // centre rectangle, because a long press picks up the selected icon.
      if (GetCenterRect().Contains(p) && m_lastBeginPressTime == -1)
        m_lastBeginPressTime = engine::Time::time();
      return;
    case UIMove::Move:
      // Once an icon is picked up the strip stands still and MovePos reports the drag instead.
      // Before that, a Move cancels the timed hold and scrolls.
      if (m_LongPressSelectionIndex != -1) return;
      m_lastBeginPressTime = -1;
      m_ScrollerPos += m_Dir == ScrollerDir::Vertical ? p.y : p.x;
      m_LastMove = p;
      m_fingerOn = true;
      return;
    case UIMove::MovePos:
      if (m_LongPressSelectionIndex != -1) {
        Report(DragMove, p.x, p.y);
      } else if (m_EnableLongPress) {
        engine::Vector2 d = m_BeginPos - p;
        float limit = AutoRect::AutoValue(10);
        // The second way to pick up: a drag that is long enough and more sideways than upright.
        // With a limit of 10, (12, 5) has a squared length of 169 against 100 and picks up; (5,
        // 12) is as long but does not.
        if (d.x * d.x + d.y * d.y > limit * limit && Abs(d.x) > Abs(d.y)) {
          m_LongPressSelectionIndex = m_SelectionIndex;
          Report(PressSelect, static_cast<float>(m_SelectionIndex), 0);
        }
      }
      return;
    case UIMove::End:
      // The last movement becomes the starting velocity, held to 30 either way, so 45 counts as
      // 30. It has to be read before m_LastMove is zeroed, and the zeroing keeps a later tap
      // without movement from reusing it.
      m_Velocity = engine::Vector2(Clamp(m_LastMove.x, -30.0f, 30.0f),
                                   Clamp(m_LastMove.y, -30.0f, 30.0f));
      m_fingerOn = false;
      m_LastMove = engine::Vector2(0, 0);
      // With long press enabled, PressEnd follows each release, even when nothing was picked up.
      if (m_EnableLongPress) {
        m_LongPressSelectionIndex = -1;
        m_lastBeginPressTime = -1;
        Report(PressEnd, p.x, p.y);
      }
      return;
    default:
      return;
  }
}

void UIImageScroller::Step() {
  const float dt = engine::Time::deltaTime();
  const bool vertical = m_Dir == ScrollerDir::Vertical;

  if (m_EnableLongPress && m_LongPressSelectionIndex == -1 && m_lastBeginPressTime != -1 &&
      engine::Time::time() - m_lastBeginPressTime > 1) {
    // The press time stays set; the pick-up itself stops a second report.
    m_LongPressSelectionIndex = m_SelectionIndex;
    Report(PressSelect, static_cast<float>(m_SelectionIndex), 0);
  }
  // Counted after the report: its handler may have refilled the strip.
  const int n = ImageCount();
  if (n <= 0) return;

  m_Velocity.x = Slow(m_Velocity.x, dt, m_fingerOn);
  m_Velocity.y = Slow(m_Velocity.y, dt, m_fingerOn);

  // The scroll range runs from the first icon centred to the last icon centred. Horizontally, with
  // centre 210, spacing 80 and five icons, it is -110 to 210; vertically it extends upwards from
  // the centre value instead.
  const float last = static_cast<float>(n - 1);
  if (vertical) {
    m_ScrollerPos += m_Velocity.y * dt * 100;
    m_ScrollerPos = Clamp(m_ScrollerPos, m_CenterPos, m_CenterPos + m_Spacing.y * last);
  } else {
    // Horizontal motion advances in whole pixels: velocity 5 at dt 0.017 gives 8.5 and moves 8.
    // Vertical motion keeps the fraction.
    m_ScrollerPos += std::trunc(m_Velocity.x * dt * 100);
    m_ScrollerPos = Clamp(m_ScrollerPos, m_CenterPos - m_Spacing.x * last, m_CenterPos);
  }

  const float w = static_cast<float>(m_IconWidth), h = static_cast<float>(m_IconHeight);
  for (int i = 0; i < n; ++i) {
    const float fi = static_cast<float>(i);
    float distance, halfSpacing;
    if (vertical) {
      distance = m_ScrollerPos - fi * m_Spacing.y + h / 2 - (m_ClipRect.y + m_ClipRect.height / 2);
      halfSpacing = m_Spacing.y / 2;
    } else {
      distance = m_ScrollerPos + fi * m_Spacing.x + w / 2 - (m_ClipRect.x + m_ClipRect.width / 2);
      halfSpacing = m_Spacing.x / 2;
    }
    // An icon becomes the selection when its centre is less than half a spacing from the clip
    // centre. Exactly half way between two icons neither qualifies, and the old selection stands.
    if (Abs(distance) < halfSpacing) {
      (vertical ? m_Velocity.y : m_Velocity.x) = 0;
      if (i != m_SelectionIndex) {
        // Reported before the change: a handler still reads the old selection.
        Report(ScrollSelect, fi, 0);
        m_SelectionIndex = i;
        // A handler that refilled the strip leaves nothing of this step to finish.
        if (ImageCount() != n) return;
      }
    }
  }

  const float axisVelocity = vertical ? m_Velocity.y : m_Velocity.x;
  // 5 is also the minimum speed that Slow maintains, so a strip at that speed already settles.
  if (!m_fingerOn && Abs(axisVelocity) <= 5) {
    const float sel = static_cast<float>(m_SelectionIndex);
    float target = vertical ? m_CenterPos + sel * m_Spacing.y : m_CenterPos - sel * m_Spacing.x;
    // Distant targets are approached at 1000 units per second and near ones taken in one jump. At
    // dt 0.016 a gap of 50 shrinks to 34, then 18, and the next step lands exactly on the target.
    if (Abs(m_ScrollerPos - target) > 20)
      m_ScrollerPos += Sign(target - m_ScrollerPos) * 100 * 10 * dt;
    else
      m_ScrollerPos = target;
  }

  const bool haveOverlaySize = !m_overlayInfoList.empty();
  const engine::Vector2 overlaySize =
      haveOverlaySize ? m_overlayInfoList[0].m_TexRect.size() : engine::Vector2(0, 0);
  // Guards the division and remainder below: a count of zero or less is treated as one per row.
  const int perRow = m_CountPerRow > 0 ? m_CountPerRow : 1;
  for (int i = 0; i < n; ++i) {
    const float row = static_cast<float>(i / perRow);
    const float column = static_cast<float>(i % perRow);
    UIImage* image = Image(i);
    UIImage* overlay = OverlayImage(i);
    UIImage* mask = MaskImage(i);
    engine::Rect rect;
    if (vertical) {
      // Rows far from the centre are held at one and a half spacings instead of running on. With
      // centre 200 and spacing 80, y stays between 80 and 320.
      float y = Clamp(m_ScrollerPos - m_Spacing.y * row, m_CenterPos - 1.5f * m_Spacing.y,
                      m_CenterPos + 1.5f * m_Spacing.y);
      float x = w * column + std::trunc(m_ClipRect.x + (m_ClipRect.width - w) / 2);
      rect = engine::Rect(x, y, w, h);
    } else {
      float x = m_ScrollerPos + m_Spacing.x * row;
      float y = h * column + std::trunc(m_ClipRect.y + (m_ClipRect.height - h) / 2);
      rect = engine::Rect(x, y, w, h);
    }
    if (image) image->SetRect(rect);
    else m_Controls[static_cast<size_t>(i)]->SetRect(rect);
    if (overlay) overlay->SetRect(rect);
    if (mask) mask->SetRect(rect);

    if (vertical) {
      if (m_Scalable) {
        // Icons shrink in proportion to their distance from the clip centre: with a clip height of
        // 300, an icon 60 away is drawn at 0.8 of its size. Only the quad shrinks; the rectangle
        // keeps the full size.
        float k = 1 - Abs(m_ClipRect.y + m_ClipRect.height / 2 - (rect.y + h / 2)) /
                          m_ClipRect.height;
        if (image) image->SetTextureSize(engine::Vector2(w * k, h * k));
        if (mask) mask->SetTextureSize(engine::Vector2(w * k, h * k));
        if (overlay && haveOverlaySize)
          overlay->SetTextureSize(AutoRect::AutoSize(
              engine::Vector2(k * overlaySize.x, k * overlaySize.y)));
      }
      if (image) image->SetClip(m_ClipRect);
      if (overlay) overlay->SetClip(m_ClipRect);
      if (mask) mask->SetClip(m_ClipRect);
    } else {
      // Horizontally there are just two sizes: the selected icon is full size and the others 0.7,
      // so 80 becomes 56.
      const float k = i == m_SelectionIndex ? 1.0f : 0.7f;
      if (image) image->SetTextureSize(engine::Vector2(w * k, h * k));
      if (overlay && haveOverlaySize)
        overlay->SetTextureSize(engine::Vector2(overlaySize.x * k, overlaySize.y * k));
      if (image) image->SetClip(m_ClipRect);
      if (overlay) overlay->SetClip(m_ClipRect);
    }
  }
}

void UIImageScroller::DrawEntry(int index, bool withMask) {
  if (index < 0 || index >= static_cast<int>(m_Controls.size())) return;
  m_Controls[static_cast<size_t>(index)]->Draw();
  if (UIImage* overlay = OverlayImage(index); overlay && overlay->Visible()) overlay->Draw();
  if (withMask)
    if (UIImage* mask = MaskImage(index)) mask->Draw();
}

void UIImageScroller::Draw() {
  if (!m_Visible) return;
  DrawState::Live();
  const int n = ImageCount();
  if (n <= 0) return;  // nothing to scroll before EnableScroll or after Clear
  Step();
  if (ImageCount() != n) return;  // refilled by a handler during the step
  const int sel = m_SelectionIndex;
  // While a finger is on the strip the frame is drawn before all entries; otherwise it comes after
  // the neighbours and just before the selected icon.
  if (m_fingerOn) m_CenterFrameImage->Draw();
  // Entries are drawn from both ends inwards and the selected one last, without its mask, so that
  // among overlapping icons the one nearer the centre is drawn later.
  for (int i = 0; i < sel && i < n; ++i) DrawEntry(i, true);
  for (int i = n - 1; i > sel; --i) DrawEntry(i, true);
  if (!m_fingerOn) m_CenterFrameImage->Draw();
  if (sel < n) DrawEntry(sel, false);
}

engine::Rect UIImageScroller::TouchRect() const { return m_UIMove->Rect(); }

// Shifts both rectangles by the same amount, so the touch area keeps its place relative to the
// clip. Right and bottom are corrected first, then left and top, which win when the clip is larger
// than the screen. On a screen 480 wide, a clip at x 400 and 100 wide moves to 380; one at x 10
// and 600 wide moves to 0.
void UIImageScroller::KeepOnScreen(engine::Rect& eventRect, engine::Rect& clipRect) {
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  float dx = std::min(0.0f, w - clipRect.xMax());
  float dy = std::min(0.0f, h - clipRect.yMax());
  if (clipRect.x + dx < 0) dx = -clipRect.x;
  if (clipRect.y + dy < 0) dy = -clipRect.y;
  clipRect.x += dx;
  clipRect.y += dy;
  eventRect.x += dx;
  eventRect.y += dy;
}
