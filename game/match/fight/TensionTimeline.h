#pragma once
// One fight's line tension over time, for the chart a player sees after the fight: the good
// band it was fought against, the tension every frame, and how and when the fight ended. Its
// memory is fixed however long the fight runs: once full, neighbouring samples merge (the one
// farther from the band's middle stays, so a slip out of the band is never averaged away) and
// the spacing between kept samples doubles.

#include <cstddef>
#include <vector>

class TensionTimeline {
 public:
  static constexpr std::size_t kCapacity = 256;

  enum class Outcome { Fighting, Landed, Slack, Snapped, Escaped };

  struct Sample {
    float time = 0.f;  // game seconds since the bite
    float tension = 0.f;
  };

  // A frame of the fight: dt game seconds later the tension reads `tension`. The first frame
  // after Clear (or after a finished fight) starts a new timeline against the given band.
  void Record(float dt, float tension, float bandLow, float bandHigh);
  // The fight is over; a line limit is kept as the last sample, where the loss is marked.
  void Finish(Outcome outcome, float finalTension);
  void Clear();

  bool empty() const { return samples_.empty(); }
  bool recording() const { return outcome_ == Outcome::Fighting && !samples_.empty(); }
  const std::vector<Sample>& samples() const { return samples_; }
  float duration() const { return static_cast<float>(time_); }
  float bandLow() const { return bandLow_; }
  float bandHigh() const { return bandHigh_; }
  Outcome outcome() const { return outcome_; }
  bool lost() const {
    return outcome_ == Outcome::Slack || outcome_ == Outcome::Snapped ||
           outcome_ == Outcome::Escaped;
  }
  // Seconds from one kept sample to the next at the present resolution.
  float spacing() const { return spacing_; }

  static const char* OutcomeName(Outcome outcome);

 private:
  void Keep(Sample sample);
  void Halve();
  float Offset(float tension) const;

  std::vector<Sample> samples_;
  // The frame farthest from the band's middle since the last kept sample: what is kept next,
  // so that a slip shorter than the spacing still shows.
  Sample pending_;
  bool hasPending_ = false;
  double time_ = 0.0;  // a long fight adds many small steps: float would drift
  double lastKept_ = 0.0;
  float spacing_ = kFirstSpacing;
  float bandLow_ = 0.f;
  float bandHigh_ = 1.f;
  Outcome outcome_ = Outcome::Fighting;

  // Every frame at 30 frames a second or slower; the first halving comes after 8.5 s.
  static constexpr float kFirstSpacing = 1.f / 30.f;
};
