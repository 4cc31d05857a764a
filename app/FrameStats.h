#pragma once
// Frame times gathered over a run and summarised as percentiles, for --bench-frames.

#include <ostream>
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  void Add(double seconds) { samples_.push_back(seconds); }
  std::size_t count() const { return samples_.size(); }

  // The p-th percentile (0..100) in seconds, nearest rank; 0 with no samples.
  double Percentile(double p) const;
  double Mean() const;
  double Max() const;

  // "name: p50 1.23 ms  p95 2.34 ms  p99 3.45 ms  max 4.56 ms  (n frames)"
  std::string Summary(const std::string& name) const;

 private:
  std::vector<double> samples_;
};

}  // namespace app
