/*
 * Shows the coin balance as a row of textured quads. Waking builds one unlit material per digit
 * and ten child quads that share a mesh; starting schedules a repeating refresh. Each refresh
 * reads the balance from the settings and points every shown quad at the material of its digit, so
 * changing the number swaps materials and creates no objects.
 */
#include "match/in_game_coin.h"

#include "framework/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <memory>

namespace {

constexpr float kDigitWidth = 0.75f; // the digit pictures are 3:4
constexpr float kDigitHeight = 1.0f;
// Wider than a digit by 0.05, which is the gap between neighbours.
constexpr float kDigitSpacing = 0.8f;
constexpr float kFirstRefresh = 0.2f;
constexpr float kRefreshPeriod = 1.5f;

} // namespace

void InGameCoin::awake() {
    const engine::MeshPtr face =
        engine::Mesh::create(engine::shapes::quad({kDigitWidth, kDigitHeight}), "coin digit");
    for (int d = 0; d < 10; ++d) {
        std::string path = "TEXTURES/InGameCoin/";
        path += static_cast<char>('0' + d);
        numbers[d] = engine().resources.texture(path);
        auto look = std::make_shared<engine::Material>();
        look->name = path;
        look->texture = numbers[d];
        look->lit = false;
        look->blend = engine::BlendMode::Alpha;
        look->doubleSided = true;
        digitLooks_[d] = look;
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& digit =
            world().createObject(std::string("CoinDigit").append(std::to_string(i)), &transform());
        // The lowest digit at the object, the higher ones stepping left (-x).
        digit.transform().setLocalPosition({-kDigitSpacing * static_cast<float>(i), 0.0f, 0.0f});
        // Shows 0 until the first refresh picks the real digit.
        auto& renderer = digit.addComponent<engine::MeshRenderer>(face, digitLooks_[0]);
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        digit.setActive(i < kDigitsShown); // the counter shows seven digits
        NumFonts[i] = &digit;
        NumOfCoins[i].assign(1, '0');
    }
}

void InGameCoin::start() {
    invokeRepeating("UpdateTotalCoinsTexture", kFirstRefresh, kRefreshPeriod,
                    [this] { UpdateTotalCoinsTexture(); });
}

void InGameCoin::UpdateTotalCoinsTexture() {
    const int coins = SettingsKeys(engine().prefs()).getInt("Initial_coin");
    // Zero and negative balances both show as zeros; the loop below pads the seventh place, so six
    // characters are enough.
    const std::string text = coins > 0 ? std::to_string(coins) : "000000";
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < kDigitsShown; ++i) {
        // Reads the text from its end: 1250 gives 0, 5, 2, 1 for i = 0 to 3, then padding zeros.
        // With 12345678 the leading 1 is never reached.
        const char c = i < length ? text[length - 1 - i] : '0';
        // Stays within 0 to 9 because the text holds no minus sign, so it can index the arrays
        // directly.
        const int digit = c - '0';
        NumOfCoins[i].assign(1, c);
        if (!NumFonts[i]) continue;
        if (auto* renderer = NumFonts[i]->getComponent<engine::MeshRenderer>()) {
            renderer->material = digitLooks_[digit];
            // A digit whose picture is missing shows nothing rather than a blank tile.
            renderer->setEnabled(numbers[digit] != nullptr);
        }
    }
}
