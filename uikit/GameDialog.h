#pragma once
// The dialog with the arena's standard look: the "Dialog" atlas picture at design
// (673, 387, 574, 306), the message inset from it in "font2" dark orange, and in tap mode the tip
// "TAP TO DISMISS". In yes-or-no mode the close button has no picture and no place until the
// owner (or a subclass) gives it some, so until then nothing on it can be touched.
#include "uikit/UIDialog.h"

class GameDialog : public UIDialog {
 public:
  explicit GameDialog(DialogMode mode);
};
