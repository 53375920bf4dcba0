#pragma once
// SDL_ttf is started by the first font and stopped after the last one goes, and only if
// nobody else had started it (the asset tools and the audio layer may share the process).
namespace engine {

class TtfSession {
  public:
    TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    ~TtfSession();
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

} // namespace engine
