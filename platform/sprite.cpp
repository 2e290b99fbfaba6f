// Sprite sheets and animated sprites: sequences, frame timing and events.
#include "platform/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/renderer.h"
#include "platform/timer.h"

namespace pv {

namespace {

// Every sprite alive, so the runtime can advance the playing ones without walking the display list.
std::vector<Sprite*>& registry() {
  static std::vector<Sprite*> r;
  return r;
}

void unregisterSprite(Sprite* s) {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), s), r.end());
}

}  // namespace

ImageSheet::ImageSheet(std::string file, int frameWidth, int frameHeight, int numFrames)
    : file_(std::move(file)),
      frameWidth_(std::max(1, frameWidth)),
      frameHeight_(std::max(1, frameHeight)),
      numFrames_(std::max(1, numFrames)) {}

Ref<ImageSheet> newImageSheet(const std::string& file, int frameWidth, int frameHeight, int numFrames) {
  // Weak entries: a sheet lives while a sprite uses it (its pixels are cached separately).
  static std::map<std::string, std::weak_ptr<ImageSheet>> sheets;
  auto& slot = sheets[file];
  if (auto s = slot.lock()) {
    if (s->frameWidth() == frameWidth && s->frameHeight() == frameHeight && s->numFrames() == numFrames)
      return s;
  }
  auto s = std::make_shared<ImageSheet>(file, frameWidth, frameHeight, numFrames);
  slot = s;
  return s;
}

Sprite::Sprite(Ref<ImageSheet> sheet, std::vector<SequenceData> sequences)
    : DisplayObject(ObjectKind::Sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  if (!sheet_) sheet_ = std::make_shared<ImageSheet>("", 1, 1, 1);
  if (sequences_.empty()) {
    SequenceData all;
    all.name = "default";
    all.start = 1;
    all.count = sheet_->numFrames();
    sequences_.push_back(all);
  }
  for (auto& s : sequences_) {
    if (!s.frames.empty()) s.count = static_cast<int>(s.frames.size());
    s.count = std::max(1, s.count);
  }
  width = static_cast<float>(sheet_->frameWidth());
  height = static_cast<float>(sheet_->frameHeight());
  registry().push_back(this);
}

const SequenceData& Sprite::seq() const { return sequences_[seq_]; }

double Sprite::frameTime() const {
  const SequenceData& s = seq();
  if (s.time <= 0) return 1000.0 / 30.0;
  return static_cast<double>(s.time) / s.count;
}

void Sprite::play() {
  if (removed() || playing_) return;
  const SequenceData& s = seq();
  // After the end, a new play starts the sequence over.
  if (s.loopCount > 0 && pass_ >= s.loopCount) {
    pass_ = 0;
    frame_ = 1;
    elapsed_ = 0;
  }
  playing_ = true;
  pendingBegan_ = true;
}

void Sprite::pause() {
  playing_ = false;
  pendingBegan_ = false;
}

void Sprite::setSequence(const std::string& name) {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name == name) {
      seq_ = i;
      frame_ = 1;
      pass_ = 0;
      elapsed_ = 0;
      playing_ = false;
      pendingBegan_ = false;
      return;
    }
  }
}

void Sprite::setFrame(int n) {
  frame_ = std::clamp(n, 1, seq().count);
  elapsed_ = (frame_ - 1) * frameTime();
  // A sprite that ended and is set back to a frame can play that pass again.
  if (seq().loopCount > 0 && pass_ >= seq().loopCount) pass_ = seq().loopCount - 1;
}

int Sprite::numFrames() const { return seq().count; }

const std::string& Sprite::sequence() const { return seq().name; }

void Sprite::addSpriteListener(Listener l) {
  if (removed() || !l) return;
  listeners_.push_back(std::move(l));
}

void Sprite::clearSpriteListeners() { listeners_.clear(); }

int Sprite::sheetFrame() const {
  const SequenceData& s = seq();
  int f = s.frames.empty() ? s.start + frame_ - 1 : s.frames[static_cast<size_t>(frame_ - 1)];
  return std::clamp(f, 1, sheet_->numFrames());
}

void Sprite::emit(SpritePhase p) {
  if (listeners_.empty()) return;
  SpriteEvent e{p, this};
  // Listeners may remove the sprite or change its sequence; run over a copy, stop once removed.
  auto self = weak_from_this().lock();
  std::vector<Listener> copy = listeners_;
  OwnerScope scope(scopeOwner());
  for (auto& l : copy) {
    if (removed()) break;
    l(e);
  }
}

void Sprite::advance(std::int64_t dtMs) {
  if (!playing_ || removed()) return;
  auto self = weak_from_this().lock();
  if (pendingBegan_) {
    // Time starts with the first update, so the sequence lasts its full time from here.
    pendingBegan_ = false;
    emit(SpritePhase::Began);
    return;
  }
  float scale = std::max(0.0f, timeScale);
  elapsed_ += static_cast<double>(dtMs) * scale;
  const double ft = frameTime();
  const SequenceData& s = seq();
  const double passTime = ft * s.count;
  // Long steps may cross several frames or passes; report each change in order.
  while (playing_ && !removed()) {
    if (elapsed_ >= passTime) {
      ++pass_;
      if (s.loopCount > 0 && pass_ >= s.loopCount) {
        playing_ = false;
        elapsed_ = passTime;
        if (frame_ != s.count) {
          frame_ = s.count;
          emit(SpritePhase::Next);
          if (playing_ || pendingBegan_) return;  // a listener started something new
        }
        emit(SpritePhase::Ended);
        return;
      }
      elapsed_ -= passTime;
      frame_ = 1;
      emit(SpritePhase::Loop);
      // A listener that paused, switched or restarted the sprite ends this step.
      if (!playing_ || pendingBegan_) return;
      continue;
    }
    int target = std::clamp(static_cast<int>(std::floor(elapsed_ / ft + 1e-9)) + 1, 1, s.count);
    if (target == frame_) break;
    frame_ = frame_ < target ? frame_ + 1 : target;
    emit(SpritePhase::Next);
    if (!playing_ || pendingBegan_) return;
  }
}

void Sprite::draw(Renderer& r, const Affine& toContent, float alpha) const {
  // The renderer draws the frame from its top-left corner.
  r.drawSpriteFrame(*this, toContent * Affine{1, 0, 0, 1, -anchorX * width, -anchorY * height}, alpha);
}

void Sprite::markRemoved() {
  if (removed()) return;
  listeners_.clear();
  playing_ = false;
  pendingBegan_ = false;
  unregisterSprite(this);
  DisplayObject::markRemoved();
}

Sprite::~Sprite() { unregisterSprite(this); }

Ref<Sprite> newSprite(const Ref<ImageSheet>& sheet, std::vector<SequenceData> sequences, Group* parent) {
  auto s = std::make_shared<Sprite>(sheet, std::move(sequences));
  if (parent) parent->insert(s);
  return s;
}

void advanceSprites(std::int64_t dtMs) {
  // Snapshot: listeners may create or remove sprites while we go.
  std::vector<std::weak_ptr<DisplayObject>> live;
  live.reserve(registry().size());
  for (Sprite* s : registry()) {
    if (s->isPlaying()) live.push_back(s->weak_from_this());
  }
  for (auto& w : live) {
    if (auto o = w.lock()) static_cast<Sprite*>(o.get())->advance(dtMs);
  }
}

}  // namespace pv
