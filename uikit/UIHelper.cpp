/*
 * Turns an XML screen description into controls and tweens, then plays the tweens. Start loads the
 * text for Build, which makes the controls of all groups first and the animations second. Each
 * element is read through a Reader that keeps the first problem found, and the element enters the
 * manager and the tables only if there was none. m_Owned owns the controls, while the manager and
 * m_control_table hold plain pointers to them. StartAnimation records where the controls stand;
 * from then on Update advances the tween and Apply places the controls relative to those recorded
 * positions.
 */
#include "uikit/UIHelper.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPushButton.h"
#include "uikit/UISelectButton.h"
#include "uikit/UIText.h"

namespace {

using engine::XmlElement;

// Pi / 180. Descriptions give angles in degrees and the tweens hold radians, so 90 is stored as
// about 1.5708.
constexpr float kDegreesToRadians = 0.017453292f;

// Reads the values of one element; the first malformed one is kept as the reason to skip it.
class Reader {
 public:
  explicit Reader(const XmlElement& e) : e_(e) {}

  // The trimmed attribute; "" when absent.
  std::string Text(std::string_view name) const { return engine::Trim(e_.AttributeOr(name, "")); }
  bool Has(std::string_view name) const { return e_.HasAttribute(name); }

  // A failed read gives no value and also records a problem. Callers can therefore go on reading
  // the other attributes and ask ok() once, before they dereference anything.
  std::optional<int> Whole(std::string_view name) {
    auto v = engine::ParseInt(Text(name));
    if (!v) Fail(name, "a whole number");
    return v;
  }
  std::optional<float> Decimal(std::string_view name) {
    auto v = engine::ParseFloat(Text(name));
    if (!v) Fail(name, "a decimal number");
    return v;
  }
  // Whole numbers separated by commas, exactly `count` of them.
  std::optional<std::vector<int>> Wholes(std::string_view name, size_t count, const char* what) {
    const std::vector<std::string> items = engine::Split(Text(name), ',');
    std::vector<int> out;
    for (const std::string& item : items) {
      auto v = engine::ParseInt(item);
      if (!v) break;
      out.push_back(*v);
    }
    // The loop stops at the first item that is not a number, so both sizes are needed: with a
    // count of 4, "1,2,x,4" splits into four items but yields two numbers, and "1,2,3" yields
    // three of each. Both fail.
    if (items.size() != count || out.size() != count) {
      Fail(name, what);
      return std::nullopt;
    }
    return out;
  }
  // Only the number of items and their format are checked here; negative or zero sizes pass
  // through to the control.
  std::optional<engine::Rect> Rect(std::string_view name) {
    auto v = Wholes(name, 4, "four whole numbers x, y, width, height");
    if (!v) return std::nullopt;
    const std::vector<int>& n = *v;
    return engine::Rect(static_cast<float>(n[0]), static_cast<float>(n[1]),
                        static_cast<float>(n[2]), static_cast<float>(n[3]));
  }
  std::optional<engine::Color> Color(std::string_view name) {
    auto v = Wholes(name, 4, "four whole numbers 0 to 255");
    if (!v) return std::nullopt;
    for (int c : *v)
      if (c < 0 || c > 255) {
        Fail(name, "four whole numbers 0 to 255");
        return std::nullopt;
      }
    // Channels are scaled from 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2.
    const std::vector<int>& n = *v;
    return engine::Color(n[0] / 255.0f, n[1] / 255.0f, n[2] / 255.0f, n[3] / 255.0f);
  }
  // A value of fewer than two characters leaves the default.
  bool Given(std::string_view name) const { return Text(name).size() >= 2; }
  // Has three outcomes. Absent or too short gives no value, and the caller leaves the control's
  // own setting alone; "true" gives true; other text, "True" and "yes" included, gives false. It
  // never records a problem.
  std::optional<bool> Flag(std::string_view name) const {
    if (!Given(name)) return std::nullopt;
    return Text(name) == "true";
  }
  // The tween flags: true for exactly "true".
  bool Exactly(std::string_view name) const { return Text(name) == "true"; }

  // For id="abc" the message reads: "id" is not a whole number: "abc". Later calls are ignored, so
  // a follow-on failure cannot hide the first cause.
  void Fail(std::string_view attribute, std::string_view what) {
    if (!problem_.empty()) return;
    problem_ = "\"" + std::string(attribute) + "\" is not " + std::string(what) + ": \"" +
               Text(attribute) + "\"";
  }
  // For problems other than an attribute's format: a duplicate id, a missing attribute, or a child
  // element's problem passed up to its owner.
  void Fail(std::string reason) {
    if (problem_.empty()) problem_ = std::move(reason);
  }
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  XmlElement e_;
  std::string problem_;
};

// Strips the indentation around an element's text but keeps the line breaks inside it. The early
// return matters for text made only of blanks: b would be npos, and substr would throw.
std::string TrimText(const std::string& s) {
  const char* blanks = " \t\r\n";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

// A texture child ("Normal", "Texture"...): its material name and atlas rectangle.
struct TextureSpec {
  // The name as written in the description; LoadUIMaterial adds the path and the suffix.
  std::string material;
  engine::Rect rect;
};

// An empty result has two meanings. If the child is absent the owner stays ok, because textures
// are optional. If the child is malformed its problem is also recorded on the owner, and the whole
// control is then skipped.
std::optional<TextureSpec> ReadTexture(const XmlElement& parent, std::string_view child,
                                       Reader& owner) {
  XmlElement e = parent.Child(child);
  if (!e) return std::nullopt;
  Reader r(e);
  auto rect = r.Rect("rect");
  if (!r.Has("material")) r.Fail("no \"material\"");
  if (!r.ok()) {
    owner.Fail("\"" + std::string(child) + "\": " + r.problem());
    return std::nullopt;
  }
  // ok() guarantees that rect holds a value, since a failed Rect records a problem.
  return TextureSpec{r.Text("material"), *rect};
}

}  // namespace

std::string UIHelper::Where() const { return "UIHelper \"" + m_ui_cfgxml + "\""; }

void UIHelper::Start() {
  auto asset = engine::Resources::LoadText(m_ui_cfgxml);
  if (!asset) {
    engine::Debug::LogError(Where() + ": no such screen description; nothing built");
    return;
  }
  Build(asset->text);
}

bool UIHelper::Build(std::string_view description) {
  engine::XmlDocument doc;
  std::string error;
  if (!doc.Parse(description, &error)) {
    engine::Debug::LogError(Where() + ": not a valid description (" + error + "); nothing built");
    return false;
  }
  // Refused before any control is made, because Keep uses the manager without checking it.
  if (!m_UIManagerRef) {
    engine::Debug::LogError(Where() + ": no UIManager to build into; nothing built");
    return false;
  }
  // Two passes, because BuildAnimations drops control ids that are not in the table yet. In a
  // single pass, a UIAnimation group written above its UIElem group would lose those controls.
  std::vector<XmlElement> groups = doc.Root().Children();
  for (const XmlElement& group : groups)
    if (group.Name() == "UIElem") BuildControls(group);
  for (const XmlElement& group : groups)
    if (group.Name() == "UIAnimation") BuildAnimations(group);
  // True means that the description could be read, not that each element was built; skipped
  // elements show up only in the log.
  return true;
}

// The caller must have ruled out a duplicate id, or the table entry of the earlier control would
// be replaced. The plain pointers are taken before the move empties control, and they stay valid
// when m_Owned grows, since only the unique_ptrs are moved.
void UIHelper::Keep(int id, std::unique_ptr<UIControl> control) {
  control->SetId(id);
  m_UIManagerRef->Add(control.get());
  m_control_table[id] = control.get();
  m_Owned.push_back(std::move(control));
}

void UIHelper::BuildControls(const XmlElement& elem) {
  for (const XmlElement& e : elem.Children()) {
    const std::string kind = e.Name();
    if (kind != "UIButton" && kind != "UIImage" && kind != "UIText") continue;
    Reader r(e);
    const std::string type = r.Text("type");
    // A button with an unknown or missing type is passed over without a log line, unlike one with
    // a malformed value. The last branch of the type choice below can therefore only mean
    // "select".
    if (kind == "UIButton" && type != "click" && type != "push" && type != "select") continue;

    auto id = r.Whole("id");
    auto rect = r.Rect("rect");
    // The table spans all UIElem groups, so an id must be unique in the whole description. The
    // first control keeps it and the later one is skipped.
    if (id && m_control_table.count(*id)) r.Fail("a control with id " + r.Text("id") + " exists");
    std::optional<bool> enable = r.Flag("enable"), visible = r.Flag("visible");

    std::unique_ptr<UIControl> built;
    if (kind == "UIButton") {
      auto normal = ReadTexture(e, "Normal", r), press = ReadTexture(e, "Press", r),
           disable = ReadTexture(e, "Disable", r), hover = ReadTexture(e, "Hover", r);
      if (r.ok()) {
        std::unique_ptr<UIButtonBase> b;
        if (type == "click") {
          auto c = std::make_unique<UIClickButton>();
          c->SetRect(*rect);
          b = std::move(c);
        } else if (type == "push") {
          auto c = std::make_unique<UIPushButton>();
          c->SetRect(*rect);
          b = std::move(c);
        } else {
          auto c = std::make_unique<UISelectButton>();
          c->SetRect(*rect);
          b = std::move(c);
        }
        if (enable) b->SetEnable(*enable);
        if (visible) b->SetVisible(*visible);
        // The index is cast to UIButtonBase::State, so this order must follow that enum. Hover has
        // a setter of its own and stays out of the array. Absent looks leave the button as
        // constructed.
        const std::optional<TextureSpec>* looks[] = {&normal, &press, &disable};
        for (int s = 0; s < 3; ++s)
          if (*looks[s])
            b->SetTexture(static_cast<UIButtonBase::State>(s), LoadUIMaterial((*looks[s])->material),
                          (*looks[s])->rect);
        if (hover) b->SetHoverSprite(LoadUIMaterial(hover->material), hover->rect);
        built = std::move(b);
      }
    } else if (kind == "UIImage") {
      auto texture = ReadTexture(e, "Texture", r);
      if (r.ok()) {
        auto image = std::make_unique<UIImage>();
        image->SetRect(*rect);
        if (enable) image->SetEnable(*enable);
        if (visible) image->SetVisible(*visible);
        if (texture) image->SetTexture(LoadUIMaterial(texture->material), texture->rect);
        built = std::move(image);
      }
    } else {
      // Optional values are parsed only when Given, so a single character counts as not given:
      // chargap="5" keeps the default spacing while chargap="10" is used. A longer value that is
      // malformed fails the whole text.
      std::optional<int> chargap, linegap;
      if (r.Given("chargap")) chargap = r.Whole("chargap");
      if (r.Given("linegap")) linegap = r.Whole("linegap");
      std::optional<engine::Color> color;
      if (r.Given("color")) color = r.Color("color");
      std::optional<UIText::enAlignStyle> align;
      if (r.Given("align")) {
        const std::string a = r.Text("align");
        if (a == "left") align = UIText::left;
        else if (a == "center") align = UIText::center;
        else if (a == "right") align = UIText::right;
        else r.Fail("align", "\"left\", \"center\" or \"right\"");
      }
      if (!r.Has("font")) r.Fail("no \"font\"");
      if (r.ok()) {
        auto text = std::make_unique<UIText>();
        text->SetRect(*rect);
        if (chargap) text->SetCharacterSpacing(static_cast<float>(*chargap));
        if (linegap) text->SetLineSpacing(static_cast<float>(*linegap));
        // Can be read after the ok() check because Flag cannot fail.
        if (auto autoLine = r.Flag("autoline")) text->SetAutoLine(*autoLine);
        if (align) text->SetAlignStyle(*align);
        if (enable) text->SetEnable(*enable);
        if (visible) text->SetVisible(*visible);
        text->SetFont(m_font_path + r.Text("font"));
        if (color) text->SetColor(*color);
        text->SetText(TrimText(e.InnerText()));
        built = std::move(text);
      }
    }
    // built is null exactly when r has recorded a problem, so the message has a reason to show.
    // Past this block id is known to hold a value.
    if (!built) {
      engine::Debug::LogError(Where() + ": " + kind + " id \"" + r.Text("id") +
                              "\" skipped: " + r.problem());
      continue;
    }
    Keep(*id, std::move(built));
  }
}

// The tween is filled in while its values are read and stored only at the end, so a problem found
// in any part discards all of it.
void UIHelper::BuildAnimations(const XmlElement& group) {
  for (const XmlElement& e : group.Children("Animation")) {
    Reader r(e);
    auto animation = std::make_unique<UIAnimations>();
    auto id = r.Whole("id");
    engine::Debug::Log(r.Text("id"));
    engine::Debug::Log(r.Text("control_id"));
    if (id && m_animations.count(*id)) r.Fail("an animation with id " + r.Text("id") + " exists");

    // An empty control_id is allowed: the tween is stored and can be started, but it moves
    // nothing.
    if (!r.Text("control_id").empty()) {
      for (const std::string& item : engine::Split(r.Text("control_id"), ',')) {
        auto cid = engine::ParseInt(item);
        if (!cid) {
          r.Fail("control_id", "whole numbers separated by commas");
          break;
        }
        // A number that names no control costs only that entry, while an item that is not a number
        // fails the whole animation. With controls 1 and 2 built, "1,9,2" animates 1 and 2. A
        // control skipped earlier for a malformed value ends up here too.
        if (!m_control_table.count(*cid)) {
          engine::Debug::LogWarning(Where() + ": animation " + r.Text("id") +
                                    " names no control " + std::to_string(*cid) + "; left out");
          continue;
        }
        // The position is not set here; StartAnimation fills it in at each start.
        UIAnimations::ControlData data;
        data.control_id = *cid;
        animation->control_data.push_back(data);
      }
    }

    if (XmlElement t = e.Child("Translate")) {
      Reader tr(t);
      auto time = tr.Decimal("time");
      engine::Vector2 offset;
      if (!tr.Text("offset").empty())
        if (auto v = tr.Wholes("offset", 2, "two whole numbers dx, dy"))
          offset = engine::Vector2(static_cast<float>((*v)[0]), static_cast<float>((*v)[1]));
      if (!tr.ok()) r.Fail("\"Translate\": " + tr.problem());
      animation->translate_have = true;
      // The fallback 0 never reaches a stored tween: a missing time has already put a problem on
      // r, and the animation is dropped below. The offset, by contrast, may be left out.
      animation->translate_time = time.value_or(0);
      animation->translate_offset = offset;
      animation->translate_restore = tr.Exactly("restore");
      animation->translate_loop = tr.Exactly("loop");
      animation->translate_reverse = tr.Exactly("reverse");
    }
    if (XmlElement rot = e.Child("Rotate")) {
      Reader rr(rot);
      auto time = rr.Decimal("time");
      auto angle = rr.Decimal("angle");
      if (!rr.ok()) r.Fail("\"Rotate\": " + rr.problem());
      animation->rotate_have = true;
      animation->rotate_time = time.value_or(0);
      animation->rotate_angle = angle.value_or(0) * kDegreesToRadians;
      animation->rotate_restore = rr.Exactly("restore");
      animation->rotate_loop = rr.Exactly("loop");
      animation->rotate_reverse = rr.Exactly("reverse");
    }

    if (!r.ok()) {
      engine::Debug::LogError(Where() + ": Animation id \"" + r.Text("id") + "\" skipped: " +
                              r.problem());
      continue;
    }
    animation->animation_id = *id;
    m_animations[*id] = std::move(animation);
  }
}

// The parts are joined without a separator, so the path setting must end with its own slash: "ui/"
// and "ok" give "ui/ok_M". A failed load is only a warning; the builders pass the null on and
// still keep the control.
std::shared_ptr<engine::Material> UIHelper::LoadUIMaterial(const std::string& name) {
  const std::string path = m_ui_material_path + name + "_M";
  auto material = engine::Resources::LoadMaterial(path);
  if (!material) engine::Debug::LogWarning("load material error: " + path);
  return material;
}

// The control stays owned by m_Owned; callers must not delete it.
UIControl* UIHelper::GetControl(int id) const {
  auto it = m_control_table.find(id);
  return it == m_control_table.end() ? nullptr : it->second;
}

UIAnimations* UIHelper::GetAnimation(int id) const {
  auto it = m_animations.find(id);
  return it == m_animations.end() ? nullptr : it->second.get();
}

void UIHelper::StartAnimation(int index) {
  UIAnimations* animation = GetAnimation(index);
  if (!animation) {
    engine::Debug::LogWarning(Where() + ": no animation " + std::to_string(index));
    return;
  }
  // Apply adds the tween's offset to these positions, so they have to be taken before the tween
  // runs. Restarting in mid-flight makes the displaced position the new origin.
  for (UIAnimations::ControlData& data : animation->control_data)
    if (UIControl* c = GetControl(data.control_id)) data.pos = c->Rect().position();
  animation->Reset();
  animation->Start();
}

void UIHelper::Update() {
  const float dt = engine::Time::deltaTime();
  for (auto& [id, animation] : m_animations) {
    // Controls of a tween that is not running are not written to, so they keep the last values
    // applied and may be moved by other code.
    if (!animation->IsRuning()) continue;
    animation->Update(dt);
    Apply(*animation);
  }
}

// Places each control absolutely, at recorded position plus current offset, so nothing accumulates
// from frame to frame. With a recorded (100, 50) and an offset of (20, 0) the control goes to
// (120, 50), wherever it stood before. Width and height are taken from its present rectangle.
void UIHelper::Apply(UIAnimations& animation) {
  std::optional<engine::Vector2> t;
  std::optional<float> r;
  if (animation.translate_state != UIAnimations::none) t = animation.GetTranslate();
  if (animation.rotate_state != UIAnimations::none) r = animation.GetRotate();
  // A null pointer marks a part of the tween whose state is none; that property of the control is
  // then left untouched.
  const engine::Vector2* tp = t ? &*t : nullptr;
  const float* rp = r ? &*r : nullptr;
  for (const UIAnimations::ControlData& data : animation.control_data) {
    UIControl* c = GetControl(data.control_id);
    if (!c) continue;
    const engine::Vector2 pos = data.pos;
    // The concrete type decides which rotation setter is called: SetRotate on buttons, SetRotation
    // on images.
    if (auto* button = dynamic_cast<UIButtonBase*>(c)) {
      if (tp) {
        engine::Rect rect = button->Rect();
        button->SetRect(engine::Rect(pos.x + tp->x, pos.y + tp->y, rect.width, rect.height));
      }
      if (rp) button->SetRotate(*rp);
    } else if (auto* image = dynamic_cast<UIImage*>(c)) {
      if (tp) {
        engine::Rect rect = image->Rect();
        image->SetRect(engine::Rect(pos.x + tp->x, pos.y + tp->y, rect.width, rect.height));
      }
      if (rp) image->SetRotation(*rp);
    } else if (auto* text = dynamic_cast<UIText*>(c)) {
      // Texts move but do not turn.
      if (tp) {
        engine::Rect rect = text->Rect();
        text->SetRect(engine::Rect(pos.x + tp->x, pos.y + tp->y, rect.width, rect.height));
      }
    }
  }
}

// The manager holds plain pointers, so the controls must leave its list before m_Owned frees them
// along with this component. Without a manager there is nothing to withdraw from.
void UIHelper::OnDestroy() {
  if (UIManager* manager = m_UIManagerRef.get())
    for (auto& control : m_Owned) manager->Remove(control.get());
}
