#include "engine/core/display.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace wf {
namespace {

/// A camera far from the origin that looks along +z at its subject 10 m ahead: a board two metres
/// square, so thin that its face is nearly all that is seen of it.
class ViewMeasuring : public EngineTest {
 protected:
  ViewMeasuring() {
    display().size = {160, 120};
    camera.subject = {subject};
  }

  MeshRenderer& box(Object& parent, Vec3 at, Vec3 size) {
    MeshBuilder b;
    b.box({}, size, kWhite);
    return parent.addChild("box", at).add<MeshRenderer>(b.build());
  }

  MeshRenderer& board() { return box(subject, {}, {2, 2, kThickness}); }

  /// The share of the picture that the board's face would cover, alone and whole.
  float faceShare() const {
    const Vec2 low = *camera.toScreen(subject.toWorld({-1, -1, -kThickness / 2}));
    const Vec2 high = *camera.toScreen(subject.toWorld({1, 1, -kThickness / 2}));
    const Vec2 size = glm::abs(high - low);
    return size.x * size.y / static_cast<float>(display().size.x * display().size.y);
  }

  ViewMeasure measure() {
    runFrames();
    host->draw();
    return host->device().measure(camera);
  }

  static constexpr float kThickness = 0.02f;
  Object& site = makeObject("site", {7000, 0, -7000});
  Camera& camera = site.addChild("camera").add<Camera>();
  Object& subject = site.addChild("subject", {0, 0, 10});
  std::unique_ptr<Host> host = openHeadless();
};

TEST_F(ViewMeasuring, CountsTheSubjectAsItIsDrawnAndWhatCoversIt) {
  board();
  box(subject, {0, 0, 0.5f}, {0.5f, 0.5f, 3});  // A child counts as the subject's.
  const float whole = faceShare();
  struct Case {
    const char* what;
    Vec3 at, size;  ///< Of a box that is not the subject; no size for none.
    float opacity;
    float share, hidden, near;  ///< Of the whole face, of the subject, of the picture.
  };
  const Case kCases[] = {
      {"alone", {}, {}, 1, 1, 0, 0},
      {"half behind a wall", {-2, 0, 5}, {4, 6, 0.2f}, 1, 0.5f, 0.5f, 0},
      {"behind a wall faded below half", {0, 0, 5}, {6, 6, 0.2f}, 0.4f, 1, 0, 0},
      {"behind a wall faded above half", {0, 0, 5}, {6, 6, 0.2f}, 0.6f, 0, 1, 0},
      {"behind a box against the lens", {0, 0, 0.5f}, {2, 2, 0.2f}, 1, 0, 1, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Object& other = site.addChild("other");
    if (c.size != Vec3()) {
      Material& look = box(other, c.at, c.size).material();
      look.tint.a = c.opacity;
    }
    const ViewMeasure seen = measure();
    EXPECT_NEAR(seen.subjectShare, c.share * whole, 0.1f * whole);
    EXPECT_NEAR(seen.subjectHidden, c.hidden, 0.06f);
    EXPECT_NEAR(seen.nearShare, c.near, 0.01f);
    other.destroy();
  }
}

TEST_F(ViewMeasuring, CountsWhatFallsOutsideThePictureAsHidden) {
  board();
  const float inView = faceShare();
  const float edge = camera.halfExtent().x * 10;  // The picture's right edge at the board.
  for (float past : {0.f, 0.5f, 1.f, 1.5f, 2.5f}) {
    SCOPED_TRACE(past);
    subject.setLocalPosition({edge - 1 + past, 0, 10});
    const ViewMeasure seen = measure();
    EXPECT_NEAR(seen.subjectHidden, std::min(past / 2, 1.f), 0.06f);
    EXPECT_NEAR(seen.subjectShare, std::max(1 - past / 2, 0.f) * inView, 0.1f * inView);
  }
}

TEST_F(ViewMeasuring, SeesNothingOfASubjectThatIsNotDrawn) {
  board().setEnabled(false);
  box(site, {0, 0, 0.5f}, Vec3(0.2f));
  const ViewMeasure seen = measure();
  EXPECT_EQ(seen.subjectShare, 0);
  EXPECT_EQ(seen.subjectHidden, 1);
  EXPECT_GT(seen.nearShare, 0.05f);
  EXPECT_LT(seen.nearShare, 0.3f);
}

}  // namespace
}  // namespace wf
