// Watches a run for the state in which it stops answering its player: control is on and no window is
// open, so every gesture should do something, yet for a stretch of frames neither the active scene, the
// windows shown or gone, nor the heroine's position, facing, life or shield changed.
#pragma once

#include <optional>
#include <string>

namespace selka {

struct HeroineState {
    float x = 0.0f;
    float y = 0.0f;
    bool isFlipped = false;  // her body sprite's horizontal flip: her facing
    int life = 0;
    int shield = 0;
    bool operator==(const HeroineState&) const = default;
};

// What the watch sees of one frame.
struct WatchedFrame {
    bool isControlOn = false;
    int openWindows = 0;
    std::string scene;
    int windowChanges = 0;  // windows shown or gone since the watch started
    std::optional<HeroineState> heroine;
    bool operator==(const WatchedFrame&) const = default;
};

class StuckWatch {
public:
    // Stuck once limitFrames frames in a row showed the same state with control on and no window open.
    explicit StuckWatch(int limitFrames);
    ~StuckWatch();
    StuckWatch(const StuckWatch&) = delete;
    StuckWatch& operator=(const StuckWatch&) = delete;

    // Reads the frame just run from the game.
    void AfterFrame(int frame);
    // Judges one frame's state; true once the run is stuck.
    bool Observe(int frame, const WatchedFrame& state);
    bool IsStuck() const { return stuckFrame.has_value(); }
    // One line naming the frame, the stretch and the scene it was stuck in.
    std::string Summary() const;

private:
    WatchedFrame ReadFrame() const;

    int limitFrames;
    int windowListener;
    int openWindows = 0;
    int windowChanges = 0;
    std::optional<WatchedFrame> unchanged;  // the state of the current stretch, while control is free
    int unchangedFrames = 0;
    std::optional<int> stuckFrame;
};

}  // namespace selka
