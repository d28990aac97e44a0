// A flat scene in which falling shapes cast shadows away from the object "2DLight".
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Turns the up axis of one child toward the light. What is missing is looked for again.
class LightFacer : public Component {
 public:
  Ref<Object> LightTarget;

  void onStart() override { findLight(); }

 protected:
  void turnToLight(Ref<Object>& child, std::string_view childName);

 private:
  void findLight();
};

class SmoothShadowFollow : public LightFacer {
 public:
  Ref<Object> mShadow;

  void onFrame() override { turnToLight(mShadow, "smooth"); }
};

class IntelliderCircle : public LightFacer {
 public:
  Ref<Object> mCollider;

  void onFrame() override { turnToLight(mCollider, "collider"); }
};

class IntelliderCovenx : public IntelliderCircle {};

/// Rains "square", six copies of it and "line" down the screen, a fixed step in every frame.
/// The copies come from the stored template of the same name.
class SpawnCasters : public Component {
 public:
  std::array<Ref<Object>, 7> casters;
  Ref<Object> line;

  void onStart() override;
  void onFrame() override;
};

}  // namespace wf
