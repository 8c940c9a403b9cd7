/*
 * Drives the UI controls by scripted input and direct calls, and checks their state and the events
 * they raise. The fixture tests build a canvas with elements, queue input for numbered frames
 * through Script and step with RunTo, so each expectation describes the frame just reached. Events
 * are recorded by listeners that append to locals, which makes their order and number visible. The
 * closing tests use a Text and an Image on their own, without a canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::uitest {
namespace {

class LevelMenu : public Behaviour {
  // Persistent calls find their method by name, so both handlers must be listed here with the
  // exact names the bindings use.
  ENGINE_MESSAGES(LevelMenu, Behaviour, {"SelectLevel", &LevelMenu::SelectLevel},
                  {"SetTitle", &LevelMenu::SetTitle})

 public:
  std::vector<int> levels;
  std::string title;
  void SelectLevel(int level) { levels.push_back(level); }
  void SetTitle(std::string t) { title = std::move(t); }
};

TEST_F(UiTest, ButtonBoundByMethodNameWithAConstantArgument) {
  GameObject* canvas = MakeCanvas();
  auto* menu = canvas->AddComponent<LevelMenu>();
  GameObject* go = MakeElement("Level3", canvas, 100, 100, 100, 50);
  auto* button = go->AddComponent<Button>();
  button->onClick.AddPersistent(canvas, "SelectLevel", 3);
  // A bare literal would be a const char pointer; the explicit string matches the parameter type
  // of SetTitle.
  button->onClick.AddPersistent(canvas, "SetTitle", std::string("Forest"));
  std::vector<std::string> order;
  // Records how many levels had arrived when the listener ran: 1 means the bound SelectLevel call
  // was already done.
  button->onClick.AddListener([&] { order.push_back("listener saw " + std::to_string(menu->levels.size())); });

  Script({At(1) + "tap 150 120"});
  RunTo(2);
  EXPECT_EQ(menu->levels, std::vector<int>{3});
  EXPECT_EQ(menu->title, "Forest");
  // Persistent calls run before the listeners added in code.
  EXPECT_EQ(order, std::vector<std::string>{"listener saw 1"});
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);
  EXPECT_EQ(button->onClick.GetPersistentMethodName(0), "SelectLevel");
}

TEST_F(UiTest, CopiedButtonsCallTheirOwnCopyAndDropCodeListeners) {
  GameObject* canvas = MakeCanvas();
  GameObject* row = MakeElement("Row", canvas, 0, 0, 200, 50);
  auto* menu = row->AddComponent<LevelMenu>();
  auto* button = MakeElement("Go", row, 0, 0, 50, 50)->AddComponent<Button>();
  // The target is the row itself, which is part of what gets copied, so the binding in the copy
  // must lead to the copied row.
  button->onClick.AddPersistent(row, "SelectLevel", 7);
  int listened = 0;
  button->onClick.AddListener([&] { ++listened; });

  GameObject* copy = GameObject::Instantiate(row, canvas->transform());
  // Pressing the copy must leave the original menu empty and put 7 into the copy's own menu.
  copy->transform()->Find("Go")->gameObject()->GetComponent<Button>()->Press();
  EXPECT_TRUE(menu->levels.empty());
  EXPECT_EQ(copy->GetComponent<LevelMenu>()->levels, std::vector<int>{7});
  // The listener added in code belongs to the original button alone, so it first counts when that
  // one is pressed.
  EXPECT_EQ(listened, 0);

  button->Press();
  EXPECT_EQ(menu->levels, std::vector<int>{7});
  EXPECT_EQ(listened, 1);
}

TEST_F(UiTest, ABindingWhoseTargetIsGoneIsLogged) {
  GameObject* canvas = MakeCanvas();
  GameObject* target = GameObject::Create("Target");
  target->AddComponent<LevelMenu>();
  auto* button = MakeElement("B", canvas, 0, 0, 50, 50)->AddComponent<Button>();
  button->onClick.AddPersistent(target, "SelectLevel", 1);
  // The binding stays on the button after its target is gone, so Press meets it and has to report
  // it with a warning.
  DestroyImmediate(target);
  button->Press();
  EXPECT_TRUE(sim.log().Contains("the target of \"SelectLevel\" is gone", LogLevel::Warning));
}

TEST_F(UiTest, ButtonsThatAreNotInteractableDoNotClick) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement("Panel", canvas, 0, 0, 400, 400);
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* a = MakeElement("A", panel, 0, 0, 100, 100)->AddComponent<Button>();
  auto* b = MakeElement("B", panel, 200, 0, 100, 100)->AddComponent<Button>();
  int clicks = 0;
  a->onClick.AddListener([&] { ++clicks; });
  b->onClick.AddListener([&] { ++clicks; });
  // The two buttons are blocked in different ways: A by its own flag, B only by the group on their
  // shared panel.
  a->SetInteractable(false);
  group->interactable = false;

  Script({At(1) + "tap 50 50", At(3) + "tap 250 50"});
  RunTo(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);

  // Lifting the group's block is enough for B, whose own flag was never cleared, and its next tap
  // counts.
  group->interactable = true;
  Script({At(5) + "tap 250 50"});
  RunTo(6);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ButtonTintsItsGraphicByState) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeElement("B", canvas, 0, 0, 100, 100);
  auto* button = go->AddComponent<Button>();
  auto* image = go->GetComponent<Image>();
  // The finger is held from frame 1 to frame 3, so stopping at frame 1 catches the pressed tint
  // and frame 3 the one after release.
  Script({At(1) + "down 0 50 50", At(3) + "up 0"});
  RunTo(1);
  EXPECT_EQ(image->fadeColor(), button->colors.pressedColor);
  RunTo(3);
  // Released, the finger is gone; the button stays selected.
  EXPECT_EQ(image->fadeColor(), button->colors.selectedColor);
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), go);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
  GameObject* canvas = MakeCanvas();
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = MakeElement("T" + std::to_string(i), canvas, i * 100.0f, 0, 80, 80);
    auto* t = go->AddComponent<Toggle>();
    // The starting state is set before the toggle joins the group and before its listener is
    // added, so `changes` holds only what the taps cause.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // `i` is captured by value because the listener outlives the loop step; `changes` is shared by
    // all three.
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  // x = 150 lies in the second toggle, which spans 100 to 180.
  Script({At(1) + "tap 150 40", At(3) + "tap 150 40"});
  RunTo(4);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // The second tap cannot switch the last one off.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  group->allowSwitchOff = true;
  // With switching off allowed, the last toggle that is on can be cleared, which leaves the group
  // with none.
  toggles[1]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderFollowsThePointer) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeElement("Volume", canvas, 100, 100, 200, 20);
  auto* slider = go->AddComponent<Slider>();
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  GameObject* fill = GameObject::Create("Fill", go->transform());
  slider->fillRect = fill->AddComponent<RectTransform>();
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  // The slider spans x from 100 to 300 for values 0 to 10. At 160 that gives 60 / 200 * 10 = 3, at
  // 164 it gives 3.2, and 400 lies past the end and is held at 10.
  Script({At(1) + "down 0 160 110", At(2) + "move 0 164 110", At(3) + "move 0 400 110", At(4) + "up 0"});
  RunTo(4);
  // Pressing sets it at once; the slider drags without a threshold; 3.2 rounds to 3, no change.
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  EXPECT_EQ(slider->value(), 10);
  // The fill follows the value through its right anchor: 10 of 10 puts it at 1, and 0 puts it at
  // 0.
  EXPECT_EQ(slider->fillRect->anchorMax, Vector2(1, 1));
  // Below the minimum, so the value stops at 0.
  slider->SetValue(-4);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(slider->fillRect->anchorMax, Vector2(0, 1));
}

TEST_F(UiTest, InputFieldEditsAndEnds) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeElement("Name", canvas, 100, 100, 200, 40);
  auto* field = go->AddComponent<InputField>();
  field->textComponent = MakeElement<Text>("Text", go, 0, 0, 200, 40)->GetComponent<Text>();
  // Keeps the label, which covers the whole field, from taking the tap meant for the field.
  field->textComponent->raycastTarget = false;
  field->characterLimit = 5;
  // Gives the second tap, at (550, 150), something else to hit, so the field loses its focus.
  MakeElement("Elsewhere", canvas, 500, 100, 100, 100);
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

  field->SetText("Ann");
  field->SetText("Ann");  // unchanged: no event
  field->TypeText("x");   // not focused: ignored
  EXPECT_EQ(changes, std::vector<std::string>{"Ann"});
  EXPECT_EQ(field->textComponent->text, "Ann");

  Script({At(1) + "tap 150 120", At(3) + "tap 550 150"});
  RunTo(2);
  ASSERT_TRUE(field->isFocused());
  // From "Ann" the text grows to "Annet", where the limit drops the second "t" and the last "e".
  // Two backspaces lead back to "Ann", and "ie" makes "Annie".
  field->TypeText("ette\b\bie");
  EXPECT_EQ(field->text(), "Annie");  // five characters at most
  RunTo(4);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Annie"});

  field->contentType = InputField::ContentType::IntegerNumber;
  field->SetText("");
  // Typing is ignored without focus, so the field has to be activated again after the tap
  // elsewhere.
  field->ActivateInputField();
  // The leading minus and the digits are accepted, "a" is refused, and the newline ends the edit
  // instead of entering the text.
  field->TypeText("-1a2\n");
  EXPECT_EQ(field->text(), "-12");
  EXPECT_EQ(ends, (std::vector<std::string>{"Annie", "-12"}));
}

TEST_F(UiTest, ScriptedTypingReachesTheFocusedFieldAndReturnEndsTheEdit) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeElement("Name", canvas, 100, 100, 200, 40);
  auto* field = go->AddComponent<InputField>();
  GameObject* other = MakeElement("Other", canvas, 100, 300, 200, 40);
  auto* unfocused = other->AddComponent<InputField>();
  std::vector<std::string> ends;
  field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

  // Frame 1 types before anything has focus and frame 7 after Return ended the edit, so both texts
  // must vanish. The quotes in frame 4 keep the two leading spaces.
  Script({At(1) + "type lost", At(2) + "click Canvas/Name", At(3) + "type Hunter Two",
          At(4) + "type \"  x\"", At(5) + "key Return down", At(6) + "key Return up", At(7) + "type late"});
  RunTo(2);
  EXPECT_EQ(field->text(), "") << "typed before the field was focused";
  ASSERT_TRUE(field->isFocused());
  RunTo(4);
  EXPECT_EQ(field->text(), "Hunter Two  x");
  // Typing alone must not raise the end event; it comes once, with the Return key in frame 5.
  EXPECT_TRUE(ends.empty());
  RunTo(5);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Hunter Two  x"});
  RunTo(7);
  EXPECT_EQ(field->text(), "Hunter Two  x");
  EXPECT_EQ(unfocused->text(), "");
}

TEST_F(UiTest, ScrollRectDragsItsContentWithinTheViewport) {
  GameObject* canvas = MakeCanvas();
  GameObject* view = MakeElement("List", canvas, 100, 100, 200, 200);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // The content is 600 high in a view of 200, which leaves 400 of travel. It starts at screen y =
  // 100 - 400 = -300, with its top edge level with the view's at 300.
  GameObject* content = MakeElement("Content", view, 0, -400, 200, 600);
  scroll->content = content->GetComponent<RectTransform>();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // top of the list showing

  // The pointer travels 750 upwards, well beyond the 400 available, so the content must stop with
  // its lower edge at the view's, y = 100.
  Script({At(1) + "down 0 200 150", At(2) + "move 0 200 250", At(3) + "move 0 200 900", At(4) + "up 0"});
  RunTo(4);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  EXPECT_NEAR(scroll->content->ScreenRect().y, 100, 1e-3f);

  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the travel: -300 + 0.5 * 400 = -100.
  EXPECT_NEAR(scroll->content->ScreenRect().y, -100, 1e-3f);
}

TEST(UiText, PreferredSizesAreEstimatesOfTheVisibleText) {
  testing::Sim sim;
  Text text;
  text.fontSize = 20;
  text.text = "<color=#ff0000>Gold</color>: 12\nok";
  EXPECT_EQ(text.VisibleText(), "Gold: 12\nok");
  // The longest visible line, "Gold: 12", has 8 characters, each counted as half the font size: 8
  // * 20 * 0.5 = 80. Tags and the second line add nothing.
  EXPECT_FLOAT_EQ(text.preferredWidth(), 8 * 20 * 0.5f);
  // One font size for each of the two lines, so 40.
  EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * 20);
  text.supportRichText = false;
  EXPECT_EQ(text.VisibleText(), text.text);
  // "<3 " does not form a tag and stays in the text, while the bold and size tags go and their
  // contents remain.
  EXPECT_EQ(Text::StripRichText("a <3 b <b>c</b> <size=30>d</size>"), "a <3 b c d");
}

TEST(UiImage, FillAmountIsClamped) {
  Image image;
  // Values outside 0 to 1 are held at the nearer end: 1.5 becomes 1 and -0.2 becomes 0.
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount(), 1);
  image.SetFillAmount(-0.2f);
  EXPECT_EQ(image.fillAmount(), 0);
}

}  // namespace
}  // namespace engine::uitest
