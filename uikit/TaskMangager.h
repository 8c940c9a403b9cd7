#pragma once
// The registry of named timer tasks, one per name, each a TimeTask on a scene object of that
// name. A name whose object is gone (removed, or destroyed by a scene load) is forgotten, so
// it can be used again.
#include <string>

#include "uikit/PropUtils.h"
#include "uikit/Task.h"

class TaskMangager {
 public:
  static TaskMangager& Instance();

  // Starts a timer that calls `func` every `calltime` seconds (see TimeTask), from the next
  // frame; a global one survives scene loads. False, with nothing created, while a task of the
  // name exists.
  bool AddTimeTask(const std::string& taskname, float calltime, int maxCallNum, CallbackFunc func,
                   std::any param, std::any attach, bool bGlobal);
  // The task of that name, or null.
  Task* GetTask(const std::string& taskname);
  // Stops the task, destroys its object and forgets the name; an unknown name is logged.
  void RemoveTask(const std::string& taskname);

 private:
  TaskMangager() = default;
  // Drops the name when its object is no longer there.
  void Forget(const std::string& taskname);

  PropUtils m_TaskMap;
};
