/*
 * Applies one factor to all three axes as an absolute local scale, so repeated pointer events do
 * not add up.
 */
#include "services/ButtonKongzhi.h"

#include "engine/scene/Transform.h"

void ButtonKongzhi::SetScale(float s) { transform()->SetLocalScale(engine::Vector3(s, s, s)); }
