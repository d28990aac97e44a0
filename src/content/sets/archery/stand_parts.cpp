/*
 * Turns built meshes into objects that are both seen and hit, and supplies pieces that stands
 * share. Stand functions add fixed geometry to the site's builder and put targets directly on an
 * object; addStand builds that geometry afterwards and passes it to makeSolid. The floor height
 * that addWagon returns serves as the base for placeRow.
 */
#include "content/sets/archery/stand_parts.h"

#include "content/sets/archery/targets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wf::archery {

void makeSolid(Object& object, MeshPtr mesh, Casting casting) {
  // A stand without fixed parts gets neither collider nor renderer.
  if (mesh->indices.empty()) return;
  std::vector<Vec3> corners;
  for (const Vertex& vertex : mesh->vertices) corners.push_back(vertex.position);
  // This comes before the renderer takes over `mesh`. The corners keep the order of the vertices,
  // so the indices still fit.
  object.add<MeshCollider>(std::move(corners), mesh->indices);
  object.add<MeshRenderer>(std::move(mesh)).casting = casting;
}

void placeRow(const StandSite& site, Object& parent, Vec3 base) {
  for (int i = 0; i < site.count(); ++i)
    placeTarget(parent, site.load[i], base + kRight * site.x(i));
}

void addFrame(StandSite& site, float halfWidth, float height, float z) {
  MeshBuilder& b = site.b;
  const Coat timber = site.weathered(site.style.darkWood);
  b.mirrored([&] {
    b.block({halfWidth, -1, z}, {0.22f, height + 1, 0.22f}, timber);
    b.beam({halfWidth, height - 0.8f, z}, {halfWidth - 0.8f, height, z}, Vec2(0.12f), timber);
    b.beam({halfWidth, 1.2f, z}, {halfWidth, -0.2f, z + 0.9f}, Vec2(0.12f), timber);
  });
  b.box({0, height + 0.1f, z}, {2 * halfWidth + 0.7f, 0.22f, 0.28f},
        site.weathered(site.style.wood));
}

float addWagon(MeshBuilder& b, const StandSite& site, float wheelRadius) {
  const StandStyle& style = site.style;
  // The floor clears the wheels: a radius of 0.46 puts it at 1.06.
  const float half = site.width() / 2 + 0.15f, floor = wheelRadius * 2 + 0.14f;
  b.box({0, floor - 0.08f, 0}, {2 * half, 0.16f, 1.15f}, style.wood);
  b.box({0, floor - 0.24f, 0}, {2 * half - 0.1f, 0.2f, 1.05f}, style.cloth);
  b.box({0, floor + 0.14f, 0.56f}, {2 * half, 0.28f, 0.07f}, site.weathered(style.darkWood));
  b.mirrored([&] {
    b.box({half, floor + 0.08f, 0}, {0.08f, 0.24f, 1.15f}, site.weathered(style.darkWood));
    for (const float z : {-0.64f, 0.64f}) {
      // The second limit keeps mirrored wheels from meeting in the middle. With one place, `half`
      // is 0.71, so 0.11 loses to 0.49.
      const auto hub =
          b.at({std::max(half - 0.6f, wheelRadius + 0.03f), wheelRadius, z}, {90, 0, 0});
      b.torus({}, wheelRadius - 0.04f, 0.055f, style.darkWood, 10, 3);
      b.around(3, [&](int) { b.box({}, {2 * wheelRadius - 0.1f, 0.04f, 0.05f}, style.trim); });
    }
  });
  return floor;
}

}  // namespace wf::archery
