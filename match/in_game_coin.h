#pragma once
// A coin counter of digit pictures: seven digits of the player's coin balance (the
// settings key "Initial_coin", which the match and the manager keep up to date), lowest
// on the right, refreshed every 1.5 s. The digits are quads below the component's object,
// in its xy plane facing -z (the way the match cameras look), one unit tall.
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
}

class InGameCoin : public engine::Component {
  public:
    static constexpr int kDigitsShown = 7;

    std::array<engine::TexturePtr, 10> numbers;     // index = digit: "TEXTURES/InGameCoin/<d>"
    std::array<engine::GameObject*, 10> NumFonts{}; // the display objects, lowest digit first
    std::array<std::string, 10> NumOfCoins;         // the digit each one shows

    void awake() override;
    void start() override;

    // Reads "totalCoins" and shows its last seven digits, zeros in front.
    void UpdateTotalCoinsTexture();

  private:
    std::array<engine::MaterialPtr, 10> digitLooks_; // one per digit, shared by the objects
};
