/*
 * Counts live sessions so that the first starts SDL_ttf and the last stops it, provided this count
 * did the starting.
 */
#include "platform/gui/ttf_session.h"

#include "platform/core/log.h"

#include <SDL_ttf.h>

namespace engine {
namespace {
int sessions = 0;
bool weStarted = false;
} // namespace

TtfSession::TtfSession() {
    if (sessions++ == 0) {
        weStarted = false;
        if (TTF_WasInit() == 0) {
            if (TTF_Init() != 0)
                log::error("SDL_ttf could not start: ", TTF_GetError());
            else
                weStarted = true;
        }
    }
    // Asked of the library, so it also holds when other code started it.
    ok_ = TTF_WasInit() > 0;
}

TtfSession::~TtfSession() {
    if (--sessions == 0 && weStarted) {
        TTF_Quit();
        weStarted = false;
    }
}

} // namespace engine
