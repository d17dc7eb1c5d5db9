#pragma once

namespace tessaly {

// Whether the assistant itself is playing right now. The game-area search asks before it types
// into or resizes the browser, so nothing lands under the program's own clicks.
class PlayMode {
  public:
    virtual ~PlayMode() = default;
    virtual bool AutomaticPlay() const = 0;
};

// A play mode that stays what it was last set to: for tools, benchmarks and tests, where no
// play cycle switches it.
class FixedPlayMode : public PlayMode {
  public:
    explicit FixedPlayMode(bool automaticPlay = false) : automaticPlay_(automaticPlay) {}

    bool AutomaticPlay() const override { return automaticPlay_; }
    void SetAutomaticPlay(bool on) { automaticPlay_ = on; }

  private:
    bool automaticPlay_;
};

}  // namespace tessaly
