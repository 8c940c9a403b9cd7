#pragma once
// One button of the older skin shop: it wears or takes off its skin's look, and buys the skin
// with gold the first time (owned flag: its name + "B").
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShopUp_Qel;
class ShowGold;

class Shop_Qel : public engine::Behaviour {
  ENGINE_MESSAGES(Shop_Qel, engine::Behaviour, {"Action", &Shop_Qel::Action})

 public:
  std::shared_ptr<engine::Texture> SkinTexture;   // the skin's look
  std::shared_ptr<engine::Texture> SkinTexture0;  // the default look
  std::shared_ptr<engine::Material> SkinMaterial;
  engine::Ref<ShowGold> G1, G2;
  engine::Ref<engine::Text> Buy;  // the button's label, its first child
  std::string SkinName;
  int32_t Value = 0;
  engine::Ref<ShopUp_Qel> ShopPanel;
  engine::Color Disable = engine::Color(0.5f, 0.5f, 0.5f, 1);
  engine::Color Enable = engine::Color::white();
  engine::Ref<engine::Button> Botao;
  engine::ColorBlock cb;
  engine::Ref<engine::GameObject> Valor;      // its second child is the price text
  engine::Ref<engine::Text> ValorTexto;
  engine::Ref<engine::GameObject> Error;      // the second child of its first child is the text
  engine::Ref<engine::Text> ErrorValor;

  bool Owned() const;
  void Refresh();
  void Action();

  void Start() override;

 private:
  void Label(const char* text, const engine::Color& color);
  void RefreshAll();
};
