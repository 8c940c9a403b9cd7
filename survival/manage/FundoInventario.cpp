/*
 * Polls in Update until the template and the content are both set, then builds the background
 * once; Instancia is both the result and the mark that the work is done.
 */
#include "survival/manage/FundoInventario.h"

void FundoInventario::Update() {
  engine::RectTransform* content = Content.get();
  if (Instancia || !Fundo || !content) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(Fundo.get(), content->transform());
  Instancia = copy;
  copy->transform()->SetLocalScale(engine::Vector3::one());
  const float height = content->rect().height;
  ValorDiv = height / 101;
  // Puts the copy about half the content's height down: a height of 505 gives ValorDiv 5 and y =
  // -253.5.
  copy->transform()->SetLocalPosition(engine::Vector3(0.0003051758f, ValorDiv * -50.5f - 1, 0));
  engine::RectTransform* rect = engine::RectTransform::Of(copy);
  const engine::Rect own = rect->rect();
  rect->sizeDelta = engine::Vector2(own.width, own.height + height);
  // First among its siblings, so the entries that follow are drawn over it.
  copy->transform()->SetAsFirstSibling();
}
