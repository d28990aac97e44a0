/*
 * Builds cars from a table of measures, and a truck from measures of its own. Each car function
 * first adds what is special about it to a builder, then hands that builder to finish, which adds
 * the shell, cabin, lamps and bumpers and returns the model. The body is one mesh, while the wheel
 * and the brake lights are separate so that they can turn and be switched on their own. Because
 * many details are placed from the same few measures, a change to the outline in slice can shift
 * what has to lie on it.
 */
#include "content/art/cars.h"

#include "engine/render/mesh_builder.h"

namespace wf::art {
namespace {

constexpr Color kTyre = rgb(0x25272c), kTrim = rgb(0x33373f), kChrome = rgb(0xd9dee4);
constexpr Color kPlate = rgb(0xf6f1dc), kHeadlamp = rgb(0xfff6cf), kAmber = rgb(0xffa826);
constexpr Color kTailLamp = rgb(0xb81f1f), kBrakeLamp = rgb(0xff4a3a), kStripe = rgb(0xf7f7f2);

/// The lines of a car, seen from the side.
struct Lines {
  // The cars fill these thirteen numbers in by position, so a field that is moved or inserted here
  // changes the meaning of every table below. Distances along the car are measured from its
  // middle, with the front positive.
  float length, width, wheelbase, wheelRadius;
  float sill;              ///< The height of its underside,
  float nose, belt, tail;  ///< of the bonnet's front, the windows' foot and the boot's end,
  float roof;              ///< and of its top.
  float screenFoot, screenTop, rearTop, rearFoot;  ///< Where the glass is along it.

  float front() const { return length / 2; }
  float side() const { return width / 2; }
  float roofSide() const { return side() - 0.26f; }
};

// The colour follows the way a face points: upright and downward faces get the dark blue, and a
// face turned up gets the light one. A sloping windscreen is therefore paler than the side
// windows.
Coat glass() {
  return
      [](Vec3, Vec3 normal) { return glm::mix(rgb(0x27435f), rgb(0x6fa6cf), clamp01(normal.y)); };
}

/// One slice along the body. The outer ones are drawn in, which rounds its edges.
MeshBuilder::Points slice(const Lines& car, float x, float inset) {
  const float end = car.front() - inset;
  // The outline climbs the tail, runs forward over the top, comes down the nose and returns along
  // the underside. Every slice has 23 points in the same order, whatever its inset, so that the
  // loft joins like with like.
  MeshBuilder::Points points{{x, car.sill, -end + 0.12f},
                             {x, car.sill + 0.2f, -end},
                             {x, car.tail - 0.1f - inset / 2, -end},
                             {x, car.tail - inset, -end + 0.14f},
                             {x, car.belt - inset, car.rearFoot},
                             {x, car.belt - inset, car.screenFoot},
                             {x, glm::mix(car.nose, car.belt, 0.8f) - inset, car.wheelbase / 2},
                             {x, car.nose - inset, end - 0.18f},
                             {x, car.nose - 0.12f - inset / 2, end},
                             {x, car.sill + 0.15f, end},
                             {x, car.sill, end - 0.12f}};
  // The wheel gets 0.07 of room all round.
  const float arch = car.wheelRadius + 0.07f;
  // The front axle comes first because the underside is traced from front to back. The other order
  // would make the outline cross itself.
  for (const float axle : {car.wheelbase / 2, -car.wheelbase / 2}) {
    points.push_back({x, car.sill, axle + arch});
    for (const float degrees : {25.f, 65.f, 115.f, 155.f}) {
      const float angle = glm::radians(degrees);
      // With a wheel radius of 0.34 the arch is 0.41, so the point at 65 degrees is 0.71 up and
      // 0.17 ahead of the axle.
      points.push_back(
          {x, car.wheelRadius + arch * std::sin(angle), axle + arch * std::cos(angle)});
    }
    points.push_back({x, car.sill, axle - arch});
  }
  return points;
}

void addCabin(MeshBuilder& b, const Lines& car, Color paint, Color roofPaint) {
  // The glass narrows toward the roof, from 0.12 inside the car's side to 0.26. Its top is 0.05
  // below car.roof because the roof panel is 0.1 thick and centred there, which brings its upper
  // face to the stated height.
  const float low = car.side() - 0.12f, high = car.roofSide(), top = car.roof - 0.05f;
  const auto ring = [](float x, float y, float front, float back) {
    return MeshBuilder::Points{{-x, y, front}, {x, y, front}, {x, y, back}, {-x, y, back}};
  };
  // The lower ring starts 0.02 beneath the belt, so no gap shows where the glass meets the body.
  b.loft({ring(low, car.belt - 0.02f, car.screenFoot, car.rearFoot),
          ring(high, top, car.screenTop, car.rearTop)},
         glass());
  b.bevelledBox({0, top, (car.screenTop + car.rearTop) / 2},
                {2 * high + 0.1f, 0.1f, car.screenTop - car.rearTop + 0.14f}, 0.04f, roofPaint);
  b.mirrored([&] {
    const auto pillar = [&](float foot, float head, float width, Color color) {
      b.beam({low - 0.02f, car.belt - 0.04f, foot}, {high - 0.02f, top, head}, {width, width},
             color);
    };
    // Just behind the middle of the roof: a roof from 0.3 to -1.3 puts this pillar at -0.58. It
    // has one position for foot and head, so it does not lean forward or back.
    const float middle = glm::mix(car.screenTop, car.rearTop, 0.55f);
    pillar(car.screenFoot - 0.02f, car.screenTop - 0.02f, 0.09f, paint);
    pillar(middle, middle, 0.08f, kTrim);
    pillar(car.rearFoot + 0.04f, car.rearTop + 0.04f, 0.14f, paint);
    b.box({car.side() + 0.03f, car.belt + 0.06f, car.screenFoot - 0.25f}, {0.24f, 0.13f, 0.09f},
          paint);
    // The handle hangs on the front door, 0.2 ahead of the middle pillar.
    b.box({car.side(), car.belt - 0.2f, middle + 0.2f}, {0.04f, 0.04f, 0.2f}, kChrome);
  });
}

// Shared by the dim lamps in the body and the brake lights, which have to lie over each other.
Vec3 tailLampAt(const Lines& car) { return {car.side() - 0.36f, car.tail - 0.22f, -car.front()}; }

void addEnds(MeshBuilder& b, const Lines& car) {
  const float lamps = car.nose - 0.2f, bumper = car.sill + 0.1f;
  b.box({0, lamps, car.front()}, {car.width * 0.38f, 0.15f, 0.05f}, kTrim);
  for (const float end : {car.front(), -car.front()}) {
    b.bevelledBox({0, bumper, end * 0.96f}, {car.width - 0.06f, 0.2f, 0.3f}, 0.06f, kTrim);
    // The plate is centred in the bumper but 0.03 deeper, so it stands 0.015 out of it at either
    // end of the car.
    b.box({0, bumper + 0.02f, end * 0.96f}, {0.44f, 0.12f, 0.33f}, kPlate);
  }
  b.mirrored([&] {
    b.box({car.side() - 0.35f, lamps, car.front() - 0.02f}, {0.34f, 0.15f, 0.1f},
          glowing(kHeadlamp));
    b.box(tailLampAt(car), {0.4f, 0.15f, 0.06f}, glowing(kTailLamp, 0.5f));
    b.box(tailLampAt(car) - Vec3(0.26f, 0, 0), {0.12f, 0.15f, 0.06f}, glowing(kAmber, 0.5f));
  });
}

MeshPtr brakeLamps(Vec3 at) {
  MeshBuilder b;
  b.mirrored([&] { b.box(at, {0.42f, 0.18f, 0.1f}, glowing(kBrakeLamp)); });
  return b.build();
}

/// Adds the common parts of a car to what is special about it.
VehicleModel finish(MeshBuilder& b, const Lines& car, Color paint, Color roofPaint,
                    Color rim = kChrome) {
  // The full outline holds between these two inner slices, and the last 0.12 on either side falls
  // away to the smaller outer ones. addCabin sets the foot of its glass at the same distance,
  // where the body still has its full height.
  const float inner = car.side() - 0.12f;
  b.loft({slice(car, -car.side(), 0.08f), slice(car, -inner, 0), slice(car, inner, 0),
          slice(car, car.side(), 0.08f)},
         paint);
  // A dark core behind the wheel arches, which stops one from seeing through the car. It is 0.25
  // narrower than the body on each side, and its top is 0.04 above the wheels.
  b.block({0, car.sill - 0.03f, 0},
          {car.width - 0.5f, 2 * car.wheelRadius + 0.07f - car.sill, car.wheelbase + 0.6f}, kTyre);
  // The strip along the sill ends 0.1 short of the tyres.
  b.box({0, car.sill + 0.03f, 0},
        {car.width + 0.04f, 0.1f, car.wheelbase - 2 * car.wheelRadius - 0.2f}, kTrim);
  addCabin(b, car, paint, roofPaint);
  addEnds(b, car);
  const float tread = car.wheelRadius * 0.78f;
  // The size comes from the table alone, so extras such as a roof load or a spare wheel are not
  // counted in it. The track puts the outer face of the tyres 0.04 outside the body: a width of
  // 1.76 and a tread of 0.265 give 1.575.
  return {.body = b.build(),
          .wheel = roadWheel(car.wheelRadius, tread, rim),
          .brakeLights = brakeLamps(tailLampAt(car)),
          .size = {car.width, car.roof, car.length},
          .wheelbase = car.wheelbase,
          .track = car.width - tread + 0.08f,
          .wheelRadius = car.wheelRadius};
}

void addExhausts(MeshBuilder& b, const Lines& car) {
  b.mirrored([&] {
    // The pipes end 0.14 behind the tail.
    b.cylinder({0.55f, car.sill + 0.02f, 0.3f - car.front()},
               {0.55f, car.sill + 0.02f, -0.14f - car.front()}, 0.06f, kChrome, 6);
  });
}

/// Three walls about a floor, open toward the cab.
void addBed(MeshBuilder& b, float side, float floor, float back, float front, float height,
            Color walls, Color boards) {
  const float middle = (back + front) / 2, length = front - back;
  constexpr int kBoards = 6;
  for (int i = 0; i < kBoards; ++i) {
    // Six boards share the width, with their middles at odd sixths of side: the first is at -5/6
    // and the last at 5/6.
    b.block({side * ((2 * i + 1.f) / kBoards - 1), floor, middle},
            {2 * side / kBoards, 0.04f, length}, shade(boards, i % 2 ? 1 : 0.88f));
  }
  b.mirrored([&] {
    // The walls start 0.05 under the floor, so they rise above it by 0.05 less than height. The
    // extra 0.1 of length carries them to the outer face of the back wall and closes the corners.
    b.block({side, floor - 0.05f, middle}, {0.12f, height, length + 0.1f}, walls);
  });
  b.block({0, floor - 0.05f, back}, {2 * side, height, 0.1f}, walls);
}

}  // namespace

MeshPtr roadWheel(float radius, float width, Color rim) {
  MeshBuilder b;
  // The wheel is shaped about y, and this quarter turn lays that axis along x, as VehicleModel
  // expects. It has to stay in scope until the last part is added.
  const auto onItsSide = b.at({}, {0, 0, 90});
  const float half = width / 2, hub = radius * 0.62f;
  b.lathe({},
          {{0, -half},
           {radius * 0.85f, -half},
           {radius, -half * 0.55f},
           {radius, half * 0.55f},
           {radius * 0.85f, half},
           {0, half}},
          kTyre, 12);
  b.cylinder({0, -half - 0.01f, 0}, {0, half + 0.01f, 0}, hub, rim, 10);
  // Dark gaps between the spokes show that it turns.
  b.around(5, [&](int) {
    // The gaps are 0.01 outside the faces of the rim, which are themselves 0.01 outside the tyre.
    // At equal depth the surfaces would flicker.
    for (const float y : {-half - 0.02f, half + 0.02f}) {
      b.sheet({{0, y, hub * 0.25f}, {-hub * 0.3f, y, hub * 0.8f}, {hub * 0.3f, y, hub * 0.8f}},
              kTrim);
    }
  });
  return b.build();
}

VehicleModel hatchback(Color paint) {
  constexpr Lines kCar{3.8f,  1.76f, 2.4f,  0.34f, 0.24f, 0.8f, 0.98f,
                       0.96f, 1.54f, 0.85f, 0.3f,  -1.3f, -1.7f};
  MeshBuilder b;
  b.at({0, kCar.roof - 0.04f, kCar.rearTop - 0.16f}, {8, 0, 0})
      ->box({}, {1.3f, 0.05f, 0.26f}, kStripe);
  // A pane set into the roof, raised by half its thickness.
  b.box({0, kCar.roof, -0.2f}, {0.75f, 0.03f, 0.5f}, glass());
  return finish(b, kCar, paint, kStripe);
}

VehicleModel muscleCar(Color paint) {
  constexpr Lines kCar{4.5f,  1.9f,  2.75f, 0.37f, 0.24f,  0.86f, 0.98f,
                       0.98f, 1.42f, 0.6f,  0.05f, -0.85f, -1.6f};
  MeshBuilder b;
  b.mirrored([&] {
    const auto stripe = [&](float fromY, float fromZ, float toY, float toZ) {
      b.beam({0.2f, fromY, fromZ}, {0.2f, toY, toZ}, {0.24f, 0.02f}, kStripe);
    };
    // These points repeat the ones slice uses for the top of the body, including the 0.8 blend
    // over the front axle. If they differ, the stripes sink into the paint or float above it. The
    // beams are 0.02 thick and centred on the surface, so 0.01 of them shows.
    const float axle = kCar.wheelbase / 2, crest = glm::mix(kCar.nose, kCar.belt, 0.8f);
    stripe(kCar.nose, kCar.front() - 0.18f, crest, axle);
    stripe(crest, axle, kCar.belt, kCar.screenFoot);
    stripe(kCar.roof, kCar.screenTop, kCar.roof, kCar.rearTop);
    stripe(kCar.belt, kCar.rearFoot, kCar.tail, 0.14f - kCar.front());
  });
  b.block({0, 0.94f, 1.2f}, {0.5f, 0.14f, 0.6f}, kTrim, {0.85f, 0.8f});
  b.at({0, kCar.tail + 0.04f, 0.16f - kCar.front()}, {25, 0, 0})
      ->box({}, {1.6f, 0.05f, 0.24f}, kTrim);
  addExhausts(b, kCar);
  return finish(b, kCar, paint, paint);
}

VehicleModel pickup(Color paint) {
  // The rear glass goes from -0.35 to -0.45, almost upright, which leaves the rest of the length
  // for the bed.
  constexpr Lines kCar{4.6f,  1.92f, 2.85f, 0.42f, 0.36f,  1.04f, 1.12f,
                       1.12f, 1.78f, 1.05f, 0.65f, -0.35f, -0.45f};
  MeshBuilder b;
  // The bed's floor is at the belt, which here equals the tail, so it lies on the flat top of the
  // body. It reaches forward to the foot of the rear glass.
  addBed(b, kCar.side() - 0.14f, kCar.belt, 0.12f - kCar.front(), kCar.rearFoot, 0.3f, paint,
         kTrim);
  b.tube({{-0.72f, 1.2f, -0.75f},
          {-0.62f, 1.82f, -0.6f},
          {0.62f, 1.82f, -0.6f},
          {0.72f, 1.2f, -0.75f}},
         {0.05f}, kChrome);
  // The lamps sit on the bar at 1.93, clear of the roof at 1.78, so they can be seen from the
  // front.
  for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    b.cylinder({x, 1.93f, -0.64f}, {x, 1.93f, -0.52f}, 0.09f, glowing(kAmber, 0.6f), 6);
  }
  return finish(b, kCar, paint, paint);
}

VehicleModel offRoader(Color paint) {
  constexpr Lines kCar{4.2f,  1.92f, 2.6f, 0.46f, 0.42f,  1.16f, 1.22f,
                       1.22f, 1.9f,  0.8f, 0.55f, -1.82f, -1.93f};
  MeshBuilder b;
  // The spare is turned to face backward. It is 0.24 wide and centred 0.12 behind the tail, so its
  // inner face just touches the body.
  b.at({0, 1.1f, -kCar.front() - 0.12f}, {0, 90, 0})->append(roadWheel(0.36f, 0.24f, kStripe));
  b.mirrored([&] {
    b.tube({{0.6f, 1.88f, 0.35f}, {0.6f, 2.02f, 0.2f}, {0.6f, 2.02f, -1.5f}, {0.6f, 1.88f, -1.65f}},
           {0.035f}, kTrim, 4);
    b.beam({0.35f, 0.5f, 2.2f}, {0.35f, 1.15f, 2.18f}, {0.07f, 0.07f}, kChrome);
  });
  b.beam({-0.6f, 1.12f, 2.18f}, {0.6f, 1.12f, 2.18f}, {0.07f, 0.07f}, kChrome);
  // The luggage is set by hand for this roof: both pieces have their undersides at about 1.9, the
  // height in the table.
  b.bevelledBox({-0.15f, 2.02f, -0.9f}, {0.7f, 0.26f, 0.9f}, 0.06f, rgb(0xb9783c));
  b.bevelledBox({0.1f, 1.99f, -0.1f}, {0.8f, 0.18f, 0.4f}, 0.06f, rgb(0xd8452f));
  return finish(b, kCar, paint, rgb(0xefe6cf), kStripe);
}

VehicleModel sportsCar(Color paint) {
  constexpr Lines kCar{4.3f,  1.96f, 2.6f,  0.34f, 0.18f,  0.64f, 0.92f,
                       0.92f, 1.28f, 0.95f, 0.1f,  -0.55f, -1.55f};
  MeshBuilder b;
  b.at({0, 1.22f, -1.95f}, {8, 0, 0})->box({}, {1.8f, 0.05f, 0.4f}, kTrim);
  b.mirrored([&] {
    // The posts start below the tail's height of 0.92 and end inside the wing, so both joints are
    // hidden.
    b.beam({0.55f, 0.88f, -1.8f}, {0.55f, 1.2f, -1.95f}, {0.05f, 0.16f}, kTrim);
    b.box({0.9f, 1.22f, -1.95f}, {0.04f, 0.18f, 0.46f}, paint);
    // The dark wedge stands 0.01 out of the door, enough to show over the paint.
    b.extrudeX({{-0.8f, 0.4f}, {-0.8f, 0.72f}, {-0.2f, 0.66f}}, 0.9f, kCar.side() + 0.01f, kTrim);
  });
  addExhausts(b, kCar);
  return finish(b, kCar, paint, kTrim, rgb(0xf2c14e));
}

VehicleModel truckChassis(Color paint) {
  // The truck does not use Lines or finish, so its parts are tied together by these measures and
  // by the public kTruck constants. kTruckTail has to stay at -kNose for the body to be centred.
  constexpr float kNose = 3.3f, kSide = 1.15f, kRadius = 0.52f, kAxle = 2.05f, kRoof = 2.85f;
  const Vec3 tailLamp(0.85f, 0.85f, kTruckTail);
  MeshBuilder b;
  // The frame's top is exactly kTruckDeck, so whatever is built there rests on it.
  b.block({0, 0.55f, 0}, {1.2f, kTruckDeck - 0.55f, 2 * kNose - 0.2f}, kTrim);
  b.bevelledBox({0, 1.52f, 2.25f}, {2 * kSide, 0.8f, 2.1f}, 0.1f, paint);
  b.block({0, 1.9f, 2.45f}, {2 * kSide - 0.12f, 0.8f, 1.55f}, glass(), {0.92f, 0.8f});
  b.block({0, 1.85f, 1.55f}, {2 * kSide - 0.04f, 0.9f, 0.66f}, paint, {0.93f, 1});
  // The rear window's outer face is at 1.2, which is kTruckCabBack; a load that comes further
  // forward would cut into the cab.
  b.box({0, 2.3f, 1.22f}, {1.3f, 0.42f, 0.04f}, glass());
  b.bevelledBox({0, kRoof - 0.1f, 2.2f}, {2 * kSide - 0.14f, 0.18f, 2}, 0.07f, paint);
  b.box({0, 1.1f, kNose - 0.25f}, {2 * kSide - 0.06f, 0.5f, 0.46f}, paint);
  for (const float y : {1.15f, 1.35f, 1.55f}) b.box({0, y, kNose}, {1.2f, 0.11f, 0.06f}, kTrim);
  b.bevelledBox({0, 0.7f, kNose - 0.15f}, {2 * kSide + 0.06f, 0.32f, 0.5f}, 0.07f, kChrome);
  b.box({0, 0.85f, kTruckTail + 0.06f}, {2 * kSide, 0.24f, 0.12f}, kTrim);
  b.box({0, 0.85f, kTruckTail}, {0.5f, 0.14f, 0.04f}, kPlate);
  // The exhaust stack is on one side, so it is kept out of the mirrored parts. It stands close
  // behind the cab at z = 1.12, inside the space that the deck constants describe.
  b.cylinder({0.9f, 1.2f, 1.12f}, {0.9f, 3.05f, 1.12f}, 0.08f, kChrome, 6);
  b.mirrored([&] {
    b.beam({kSide - 0.09f, 1.88f, 3.2f}, {kSide - 0.17f, 2.7f, 3.05f}, {0.11f, 0.11f}, paint);
    b.box({kSide + 0.16f, 2.2f, 2.95f}, {0.2f, 0.42f, 0.08f}, kTrim);
    b.box({0.88f, 1.12f, kNose - 0.02f}, {0.36f, 0.22f, 0.08f}, glowing(kHeadlamp));
    b.block({0.7f, kRoof - 0.02f, 2.8f}, {0.24f, 0.12f, 0.16f}, glowing(kAmber));
    b.cylinder({0.85f, 0.75f, -0.4f}, {0.85f, 0.75f, 0.9f}, 0.28f, kChrome);
    // The flap hangs 0.16 behind the rear tyre, whose radius is 0.52.
    b.box({0.92f, 0.75f, -kAxle - 0.68f}, {0.48f, 0.8f, 0.04f}, kTyre);
    b.box(tailLamp, {0.4f, 0.15f, 0.06f}, glowing(kTailLamp, 0.5f));
  });
  return {.body = b.build(),
          .wheel = roadWheel(kRadius, 0.46f),
          .brakeLights = brakeLamps(tailLamp),
          .size = {2 * kSide, kRoof, 2 * kNose},
          .wheelbase = 2 * kAxle,
          .track = 1.9f,
          .wheelRadius = kRadius};
}

// A finished mesh is not added to: the chassis is copied into a new builder with the bed, and the
// result replaces the body. The wheel, brake lights and measures stay those of the chassis.
VehicleModel flatbedTruck(Color paint) {
  VehicleModel truck = truckChassis(paint);
  MeshBuilder b;
  b.append(truck.body);
  addBed(b, 1.1f, kTruckDeck, kTruckTail, kTruckCabBack - 0.2f, 0.42f, shade(paint, 0.85f),
         rgb(0xb98a55));
  // This higher board closes the end that addBed leaves open. It stands 0.2 behind the cab, which
  // leaves the exhaust stack its place.
  b.block({0, kTruckDeck, kTruckCabBack - 0.2f}, {2.3f, 0.8f, 0.1f}, shade(paint, 0.85f));
  truck.body = b.build();
  return truck;
}

// The brake lights are left out, as the body has its own dim lamps.
MeshPtr parked(const VehicleModel& model) {
  MeshBuilder b;
  b.append(model.body);
  // What floats has no wheel, and its body is all there is.
  if (!model.wheel) return b.build();
  for (const float axle : {model.wheelbase / 2, -model.wheelbase / 2}) {
    // Plain wheels: a full car park has a great many.
    b.mirrored([&] {
      // The tyre is 0.8 of its radius wide, whatever the width of the model's own wheel.
      const Vec3 hub(model.track / 2, model.wheelRadius, axle),
          half(model.wheelRadius * 0.4f, 0, 0);
      b.cylinder(hub - half, hub + half, model.wheelRadius, kTyre, 9);
      // The factor of 1.1 lifts the hubcap off the tyre's outer face. There is none on the inside,
      // where the body hides it.
      b.at(hub + half * 1.1f, {0, 0, -90})->disc({}, model.wheelRadius * 0.58f, kChrome, 8);
    });
  }
  return b.build();
}

}  // namespace wf::art
