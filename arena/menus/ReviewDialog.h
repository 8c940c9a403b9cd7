#pragma once
// The review prompt: a yes-or-no dialog on the "Dialog" picture. The yes and no buttons it
// hands to the toolkit are ignored there, so it draws none.
#include "uikit/UIDialog.h"

class ReviewDialog : public UIDialog {
 public:
  static constexpr const char* kText =
      "\n                REVIEW US \nLIKE THIS GAME? WANT MORE UPDATES? PLEASE REVIEW US.";
  ReviewDialog();
};
