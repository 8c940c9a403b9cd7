#include "arena/core/TPSSimpleCameraScript.h"

void TPSSimpleCameraScript::Awake() { cameraTransform = transform(); }
