// The two kinds of people, neither of whom may be hit.
#include "content/art/people.h"
#include "content/sets/archery/stand_parts.h"
#include "content/sets/archery/targets.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace wf::archery {
namespace {

constexpr float kSpacing = 1.6f;  ///< People stand farther apart than fruit.
constexpr float kTrayHeight = 1.98f;
constexpr float kStroll = 2.2f, kWalkingSpeed = 0.75f, kRestSeconds = 2;

/// Cries out when its figure falls, and stops where it is.
class Casualty : public Component {
 public:
  void onFrame() override {
    const Animation& figure = object().get<Animation>();
    if (!figure.isPlaying("Backward") && !figure.isPlaying("Death")) return;
    object().add<AudioSource>().playOnce(sounds::yelp());
    object().findBelow<CapsuleCollider>()[0]->setEnabled(false);
    stopTweens(object());
    stopRoutines();
    setEnabled(false);
  }
};

/// Walks from side to side, and rests at each end facing the archer.
class Stroller : public Casualty {
 public:
  explicit Stroller(float side) : side_(side) {}

  void onStart() override { run(stroll(object().localPosition().x)); }

 private:
  Routine stroll(float middle) {
    for (float side = side_;; side = -side) {
      const float end = middle + side * kStroll;
      const float seconds = std::abs(end - object().localPosition().x) / kWalkingSpeed;
      object().get<Animation>().play("walk");
      rotateTo(object(), {.y = 90 * side, .time = 0.4f});
      moveTo(object(), {.x = end, .time = seconds});
      co_await afterSeconds(seconds);
      object().get<Animation>().play("idle");
      rotateTo(object(), {.y = 180, .time = 0.4f});
      co_await afterSeconds(kRestSeconds);
    }
  }

  float side_;
};

void addBody(Object& object, float feet) {
  object.add<CapsuleCollider>(0.3f, 1.8f, kUp * (feet + 0.9f));
}

/// A tray on a thick pad, which keeps the fruit well clear of the head.
Object& addTray(Object& person, const StandSite& site, char letter) {
  MeshBuilder b;
  b.cylinder({0, -0.26f, 0}, {}, 0.15f, site.style.cloth, 6);
  b.lathe({}, {{0.2f, -0.04f}, {0.52f, 0.04f}, {0, 0.02f}}, art::kBrass, 10);
  Object& tray = addModel(person, "Tray", b.build(), kUp * kTrayHeight);
  tray.add<BoxCollider>(Vec3(0.7f, 0.05f, 0.7f));
  placeTarget(tray, letter, kUp * 0.04f);
  return tray;
}

Object& addPerson(StandSite& site, int place, float depth) {
  return site.root.addChild("Person", {site.x(place) * kSpacing, 0, depth})
      .setLocalEuler({0, 180, 0});
}

art::Outfit outfit(StandSite& site, bool bareheaded) {
  art::Outfit dress = art::outfitOf(site.land, site.random.integer(0, 100));
  if (bareheaded) dress.hat = art::Hat::kNone;
  return dress;
}

}  // namespace

void porters(StandSite& site) {
  const art::Pose steadyingTray{{"armL", {0, 0, -150}},
                                {"forearmL", {0, 0, -32}},
                                {"armR", {0, 0, 150}},
                                {"forearmR", {0, 0, 32}}};
  for (int i = 0; i < site.count(); ++i) {
    Object& person = addPerson(site, i, site.random.between(-0.4f, 0.4f)).setTag("Enemy");
    addTray(person, site, site.load[i]);  // First, for it is the first child that falls.
    art::addFigure(person, outfit(site, true), steadyingTray);
    addBody(person, 0);
    person.add<Casualty>();
  }
}

void strollers(StandSite& site) {
  for (int i = 0; i < site.count(); ++i) {
    Object& person = addPerson(site, i, 0.9f * i);
    const bool carries = site.load[i] != '.';
    art::addFigure(person, outfit(site, carries));
    // What is struck lies three levels below the animated figure.
    Object& hips = *person.findChild("hips");
    addBody(hips.addChild("Frame").setTag("Enemy1"), -art::kHipHeight);
    if (carries) addTray(person, site, site.load[i]).setParent(hips);
    person.add<Stroller>(i % 2 ? 1 : -1);
  }
}

}  // namespace wf::archery
