#pragma once
// The receiver of a dialog's outcome.
class UIDialogEventHandler {
 public:
  virtual ~UIDialogEventHandler() = default;
  // The dialog was accepted.
  virtual void Yes() = 0;
  // The dialog was refused.
  virtual void No() = 0;
};
