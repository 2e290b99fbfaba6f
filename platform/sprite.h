#pragma once
// Sprite sheets and animated sprites.
//
// A sheet is one row (or grid) of equal frames in one file; its "_2x" variant has frames twice the
// size. The pixels of a sheet are decoded when first drawn, each frame trimmed to its visible part,
// and shared by every sprite and shift that uses the sheet.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pv {

class ImageSheet {
 public:
  ImageSheet(std::string file, int frameWidth, int frameHeight, int numFrames);
  const std::string& file() const { return file_; }
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  int numFrames() const { return numFrames_; }

 private:
  std::string file_;
  int frameWidth_, frameHeight_, numFrames_;
};

// Sheets are shared by file name: the same file gives the same sheet.
Ref<ImageSheet> newImageSheet(const std::string& file, int frameWidth, int frameHeight, int numFrames);

// A named sequence of frames of the sheet, 1-based: frames start .. start+count-1 (or `frames`).
struct SequenceData {
  std::string name;
  int start = 1;
  int count = 1;
  std::vector<int> frames;  // overrides start/count when not empty
  // Duration of one pass through the sequence, ms (each frame time / count). 0: 1000/30 per frame.
  int time = 0;
  // Passes before the sequence ends: 0 plays forever.
  int loopCount = 0;
};

enum class SpritePhase { Began, Next, Loop, Ended };

struct SpriteEvent {
  SpritePhase phase;
  class Sprite* target;
};

// Event timing: `Began` is delivered at the first frame update after play(), and the sequence's
// time counts from that update; `Next` each time the frame changes within a pass; `Loop` when a pass
// ends and another begins (at frame 1 again); `Ended` once the last frame's time of the last pass has
// passed (the sprite then stays on its last frame, no longer playing). So a sequence of 6 frames over
// 6000 ms played once gives Began at 0, Next at 1000, ..., 5000 and Ended at 6000.
// play() on a sprite that ended starts its sequence again from frame 1; on a paused one it goes on.
class Sprite : public DisplayObject {
 public:
  Sprite(Ref<ImageSheet> sheet, std::vector<SequenceData> sequences);
  ~Sprite() override;
  void play();
  void pause();
  // Switches sequence and shows its frame 1, not playing, without events. Unknown name: no change.
  void setSequence(const std::string& name);
  // Shows frame n (1-based, within the sequence) without events.
  void setFrame(int n);
  // Frame within the current sequence, 1-based.
  int frame() const { return frame_; }
  int numFrames() const;
  const std::string& sequence() const;
  bool isPlaying() const { return playing_; }
  // Speed factor of the animation (1 normal, 2 twice as fast). Takes effect from the next update.
  float timeScale = 1;

  using Listener = std::function<void(const SpriteEvent&)>;
  void addSpriteListener(Listener l);
  void clearSpriteListeners();

  const Ref<ImageSheet>& sheet() const { return sheet_; }
  // Sheet frame index (1-based) currently shown.
  int sheetFrame() const;

  // Advances by dtMs of real animation time; called by the runtime for every playing sprite on stage.
  void advance(std::int64_t dtMs);
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;
  void markRemoved() override;

 private:
  void emit(SpritePhase p);
  const SequenceData& seq() const;
  double frameTime() const;
  Ref<ImageSheet> sheet_;
  std::vector<SequenceData> sequences_;
  size_t seq_ = 0;
  int frame_ = 1;
  int pass_ = 0;
  double elapsed_ = 0;
  bool playing_ = false;
  bool pendingBegan_ = false;
  std::vector<Listener> listeners_;
};

// A sprite on the sheet with its sequences (the first is current, at frame 1, not playing).
Ref<Sprite> newSprite(const Ref<ImageSheet>& sheet, std::vector<SequenceData> sequences,
                      Group* parent = nullptr);

// Advances every playing sprite that is not removed (hidden ones too, so their events keep time).
// The runtime calls this once per frame with the frame's length; events fire from inside.
void advanceSprites(std::int64_t dtMs);

}  // namespace pv
