#pragma once
// Builds a sprite screen from an XML description instead of code. When the scene starts it
// reads the text resource m_ui_cfgxml, creates the buttons, images and texts it lists, hands
// them to m_UIManagerRef (in document order, so the last is offered touches first) and keeps
// them under their ids, and reads the description's tweens. Every frame it advances and
// applies the tweens started by StartAnimation.
//
// Format: any root; its "UIElem" children hold "UIButton", "UIImage" and "UIText" elements, its
// "UIAnimation" children hold "Animation" elements; other names are skipped. Rectangles are
// "x, y, width, height" in the sprite camera's pixels (control) or texture pixels (atlas).
//
// A description that is missing or not XML builds nothing, with an error in the log. An
// element with a missing or malformed value, or a duplicate id, is skipped with an error that
// names it; everything before and after it is still built.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Xml.h"
#include "engine/scene/Component.h"
#include "uikit/UIAnimations.h"
#include "uikit/UIManager.h"

class UIHelper : public engine::Behaviour {
 public:
  // Settings, read when the component starts.
  std::string m_ui_cfgxml;          // text resource of the description
  std::string m_ui_material_path;   // put before every material name
  std::string m_font_path;          // put before every font name
  engine::Ref<UIManager> m_UIManagerRef;

  UIHelper() = default;
  UIHelper(const UIHelper&) = delete;
  UIHelper& operator=(const UIHelper&) = delete;

  // Starts the animation of that id afresh from where its controls stand now; an unknown id is
  // logged and ignored.
  void StartAnimation(int index);
  // The material m_ui_material_path + name + "_M", or null with "load material error: <name>".
  std::shared_ptr<engine::Material> LoadUIMaterial(const std::string& name);

  // Builds from description text, as Start does with the resource's text; false (nothing built)
  // when it is not XML. Meant to run once.
  bool Build(std::string_view description);

  // The control or animation of an id, or null.
  UIControl* GetControl(int id) const;
  UIAnimations* GetAnimation(int id) const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildControls(const engine::XmlElement& elem);
  void BuildAnimations(const engine::XmlElement& group);
  void Keep(int id, std::unique_ptr<UIControl> control);
  void Apply(UIAnimations& animation);
  // The name of the description for messages.
  std::string Where() const;

  std::vector<std::unique_ptr<UIControl>> m_Owned;  // the manager only lists them
  std::map<int, UIControl*> m_control_table;
  std::map<int, std::unique_ptr<UIAnimations>> m_animations;
};
