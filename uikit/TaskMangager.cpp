/*
 * Keeps timer tasks by name, where the map entry refers to the scene object that carries the task.
 * Objects can vanish without the registry being told, so the public task methods first call Forget
 * to drop a stale entry for the name they were given.
 */
#include "uikit/TaskMangager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "uikit/TimeTask.h"

TaskMangager& TaskMangager::Instance() {
  static TaskMangager s_intance;
  return s_intance;
}

void TaskMangager::Forget(const std::string& taskname) {
  // An entry whose object lookup gives null is a leftover; a name with a living object is kept.
  if (m_TaskMap.Has(taskname) && !m_TaskMap.GetSceneObject(taskname))
    m_TaskMap.RemoveProp(taskname);
}

bool TaskMangager::AddTimeTask(const std::string& taskname, float calltime, int maxCallNum,
                               CallbackFunc func, std::any param, std::any attach, bool bGlobal) {
  Forget(taskname);
  // Tested before the object is created, so a refused call leaves nothing behind in the scene.
  if (m_TaskMap.Has(taskname)) return false;
  engine::GameObject* object = engine::GameObject::Create(taskname);
  m_TaskMap.SetProp(taskname, object);
  TimeTask* task = object->AddComponent<TimeTask>();
  task->SetCallbackParam(std::move(param));
  task->SetCallback(std::move(func));
  task->SetAttachParam(std::move(attach));
  task->SetGlobal(bGlobal);
  task->SetCallbackTime(calltime);
  task->SetMaxCallTimes(maxCallNum);
  if (bGlobal) engine::DontDestroyOnLoad(object);
  return true;
}

Task* TaskMangager::GetTask(const std::string& taskname) {
  Forget(taskname);
  engine::GameObject* object = m_TaskMap.GetSceneObject(taskname);
  return object ? object->GetComponent<Task>() : nullptr;
}

void TaskMangager::RemoveTask(const std::string& taskname) {
  Forget(taskname);
  engine::GameObject* object = m_TaskMap.GetSceneObject(taskname);
  if (!object) {
    engine::Debug::Log("dont fint the Task = " + taskname + " : " +
                       std::to_string(engine::Random::Global().Range(0, 1000)));
    return;
  }
  // The name is freed at once, so a new task may take it in the same frame while the old object
  // still awaits destruction.
  m_TaskMap.RemoveProp(taskname);
  // Destroying waits for the end of the frame; the task must not call back meanwhile.
  if (Task* task = object->GetComponent<Task>()) task->SetState(kFinish);
  engine::Destroy(object);
}
