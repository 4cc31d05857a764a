#pragma once
// Small extensions of the publisher kit.

namespace engine {
class Transform;
}

class Vesta_KuoZhan {
 public:
  // Puts the transform at the origin, unrotated, at scale 1; returns it.
  static engine::Transform& Zero(engine::Transform& t_transform);
};
