#pragma once
// The banner plate: a board that rises 80 units from the bottom of the screen with the
// players' or the umpire's details, holds (1.5 s for the opening batsmen, 1.4 s for the
// rest), falls back and hides. The match controller draws it each GUI pass while
// showBanner is set, except in hit-and-score mode.
//
// The players and the target are read through `hooks`, which the match controller
// installs; a hook left empty means that part is not there, and its line is not drawn.
#include "framework/shared_instance.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct Player_Details;

enum class BANNERS : std::int32_t {
    NONE = 0,
    BANNER_OPENING_BATSMEN = 1,
    BANNER_BATSMAN_DETAILS = 2,
    BANNER_BOWLER_TO_BATSMAN_DETAILS = 3,
    BANNER_BOWLER_DETAILS = 4,
    BANNER_UMPIRE_DETAILS = 5,
    BANNER_QUICKMATCH = 6,
    BANNERS_TOURNAMENT = 7,
    BANNERS_LIVEMATCH_DETAILS = 8,
    BANNER_QUICKCHALLENGE = 9,
};

// What the plate reads from the match.
struct BannerHooks {
    std::function<Player_Details*()> striker;
    std::function<Player_Details*()> nonStriker;
    std::function<Player_Details*()> bowler;
    // The target the opening banner shows, none when the match has no target yet.
    std::function<std::optional<int>()> target;
    std::function<glm::vec4()> targetColour;
};

class Banners : public engine::Component {
  public:
    enum class Content : int {
        None = 0,
        openingBatsmendetails = 1,
        batsmandetails = 2,
        bowlerToBatsmanDetails = 3,
        bowlerDetails = 4,
        umpireDetails = 5,
    };

    static Banners* SharedInstance() { return SharedInstanceCache<Banners>::get(); }

    Content _currentBanner = Content::None;
    BANNERS currentBanner = BANNERS::NONE;
    bool showBanner = false;
    float PlateMovement = 78.0f;
    float playerPlateOffset = 0.0f;
    float StartTime = 0.0f; // engine time when the plate reached the top
    bool reverse = false;

    BannerHooks hooks;

    void DisplayBanner(BANNERS banner);
    void BannersGUI();

    // The overs figure a banner prints, a float in its shortest decimal form (2 overs
    // and 3 balls print "2.3", 4 overs "4").
    static std::string oversText(float overs);
    // The plate holds at the top this long.
    static float holdTime(BANNERS banner);

  private:
    void movePlate();
    void openingBatsmendetails();
    void batsmandetails();
    void bowlerToBatsmanDetails();
    void bowlerDetails();
    void umpireDetails();
};
