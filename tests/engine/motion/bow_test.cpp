#include "engine/motion/bow.h"

#include "support/engine_test.h"
#include "support/touching.h"

namespace wf {
namespace {

constexpr Vec3 kSeat{1.2f, 0.9f, -3.3f};

class BowTest : public EngineTest {
 protected:
  /// An archer with his feet at the origin, looking along z.
  Bow& archer() {
    Object& archer = makeObject("archer");
    archer.add<AudioSource>();
    Bow& bow = archer.add<Bow>();
    bow.pivot = archer.addChild("pivot", kUp * 1.5f);
    bow.seat = kSeat;
    bow.camera = bow.pivot->addChild("camera", kSeat).add<Camera>();
    bow.firePoint = bow.pivot->addChild("fire point", kForward * 0.8f);
    bow.arrow = {"arrow", [](Object& arrow) { arrow.add<Projectile>(); }};
    return bow;
  }
};

// Wherever it is aimed, the camera keeps out of what stands round the archer and above what he
// stands on, looking along the aim as ever.
TEST_F(BowTest, TheCameraKeepsOutOfThingsAndLooksAlongTheAim) {
  struct Case {
    const char* what;
    Vec2 aim;
    Vec3 size, shift;  ///< Of a box round where the camera would be; none without a size.
  };
  for (const Case& test : {Case{"a wall behind", {0, 0}, {20, 6, 0.4f}, {}},
                           {"a trunk behind", {-20, 10}, {0.5f, 6, 0.5f}, {}},
                           {"a bank behind", {10, -20}, {20, 4, 2}, {0, -1.7f, 0}},
                           {"a high aim over a stand without a collider", {0, 62}, {}, {}}}) {
    SCOPED_TRACE(test.what);
    Bow& bow = archer();
    bow.aimBy(test.aim);
    runFrames();
    const Vec3 free = bow.camera->object().position();
    if (test.size != Vec3(0)) makeObject("obstacle", free + test.shift).add<BoxCollider>(test.size);
    runFrames();

    const Object& camera = bow.camera->object();
    EXPECT_FALSE(touchedBy(camera.position(), 0.2f));
    EXPECT_GT(camera.position().y, bow.seatClearance - 1e-3f);
    EXPECT_THAT(camera.forward(), IsNear(bow.pivot->forward()));
    // He is still to be seen in a corner: behind him, and off the line of sight.
    EXPECT_LT(glm::dot(camera.position() - bow.pivot->position(), camera.forward()), -1);
    EXPECT_GT(glm::length(camera.localPosition() * Vec3(1, 1, 0)), 0.5f);
    world().clear();
  }
}

}  // namespace
}  // namespace wf
