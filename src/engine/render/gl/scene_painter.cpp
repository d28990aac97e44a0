/*
 * Gathers what one camera sees into lists, then turns them into device calls. A flat interface
 * layer becomes a FlatDrawing, which can be drawn at once or kept; any other view has its shadows
 * brought up to date, then its solids drawn near to far, then the sky, then what blends. The lists
 * are members that each gathering empties and refills, so pointers into them last only until the
 * next camera. Passes start from the device state that beginFrame sets and put back what they
 * change of depth and blending, so it must run first.
 */
#include "engine/render/gl/scene_painter.h"

#include <algorithm>

#include "engine/render/gl/shaders.h"
#include "engine/render/mesh_builder.h"

namespace wf::gl {
namespace {

/// Narrower than this, a view magnifies the texels of the shadow map so far that one filtered
/// look-up shows their steps, as a drawn bow's zoomed view does. Wider views keep that cheaper
/// look-up, for the block of four that softens them costs every shadowed pixel a few per cent.
constexpr float kSoftShadowsBelow = 40;  // Degrees of the vertical field of view.

// The bound is strict: a perspective view of 40 degrees keeps the cheap look-up and one of 39 gets
// the soft one, while a camera with an orthographic size above zero never does.
bool magnifiesShadows(const Camera& camera) {
  return camera.orthographicSize <= 0 && camera.fieldOfView < kSoftShadowsBelow;
}

/// The model of a solid particle, one unit across; null for the soft ones.
const Mesh* solidModel(SpeckShape shape) {
  // Built on the first call and kept from then on, so the bare pointers handed out stay good: the
  // map owns the meshes.
  static const auto kModels = [] {
    std::array<MeshBuilder, 4> b;
    b[0].lathe({}, {{0, -0.4f}, {0.5f, -0.1f}, {0, 0.55f}}, kWhite, 4);
    b[1].ball({}, 0.55f, glowing(kWhite, 0.45f));
    b[2].sheet({{-0.5f, -0.3f, 0}, {-0.5f, 0.3f, 0}, {0.5f, 0.3f, 0}, {0.5f, -0.3f, 0}},
               glowing(kWhite, 0.6f));
    b[3].ball({}, 0.55f, glowing(kWhite, 0.9f));
    return std::map<SpeckShape, MeshPtr>{{SpeckShape::kChunk, b[0].build()},
                                         {SpeckShape::kBall, b[1].build()},
                                         {SpeckShape::kFlake, b[2].build()},
                                         {SpeckShape::kFireball, b[3].build()}};
  }();
  // A null result is what tells gatherSpecks to blend the particle as a quad.
  const auto match = kModels.find(shape);
  return match == kModels.end() ? nullptr : match->second.get();
}

// Scales, turns and moves the model's vertices here, so that all solid particles share one mesh
// and one draw call. Indices are shifted past the vertices already there: with 6 in `debris`, the
// model's index 2 becomes 8.
void appendSolid(Mesh& debris, const Mesh& model, const Speck& speck) {
  const auto first = static_cast<std::uint32_t>(debris.vertices.size());
  const glm::mat3 turn = glm::mat3_cast(speck.rotation);
  // Opacity is forced to 1 because debris is drawn with blending off. The clamp comes before the
  // scaling, as 1.2 would become 306, more than a byte holds.
  const glm::u8vec4 color = withAlpha(glm::clamp(speck.color, 0.f, 1.f), 1) * 255.f;
  for (const Vertex& vertex : model.vertices) {
    debris.vertices.push_back({speck.position + turn * vertex.position * speck.size,
                               {turn * Vec3(vertex.normal) * 0.98f, vertex.normal.w},
                               color});
  }
  for (std::uint32_t index : model.indices) debris.indices.push_back(first + index);
}

/// Turns normals as `transform` turns surfaces, even where it squashes an axis flat.
glm::mat3 normalTransform(const glm::mat3& transform) {
  // Cofactors are the inverse transpose times the determinant, found without dividing by it, so a
  // flattened axis gives no infinities. A scale of (2, 1, 0) takes the normal (0, 0, 1) to (0, 0,
  // 2), and the vertex shader brings it back to unit length.
  const glm::mat3 cofactors(glm::cross(transform[1], transform[2]),
                            glm::cross(transform[2], transform[0]),
                            glm::cross(transform[0], transform[1]));
  // A mirroring transform has a negative determinant, which would turn the normals inward: a scale
  // of (-1, 1, 1) takes (0, 1, 0) to (0, -1, 0) until the sign is changed back.
  return glm::determinant(transform) < 0 ? -cofactors : cofactors;
}

/// Binds the target with the viewport set to `area` of it, and gives the viewport's pixels.
std::pair<glm::ivec2, glm::ivec2> aimAt(const Rect& area, const Target& target) {
  const Vec2 size = target.size;
  // The area is in fractions of the target: x of 0.25 and width of 0.5, on a target 800 across,
  // give 200 and 400.
  const glm::ivec2 low = glm::round(Vec2(area.x, area.y) * size);
  const glm::ivec2 extent = glm::round(Vec2(area.width, area.height) * size);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(low.x, low.y, extent.x, extent.y);
  return {low, extent};
}

// Leaves the target bound and its viewport set for the drawing that follows. The scissor box is
// needed because a clear ignores the viewport and would wipe the rest of the target.
void clearViewport(const Camera& camera, const Target& target, bool depth) {
  const Rect& area = camera.viewport;
  const auto [low, extent] = aimAt(area, target);
  glScissor(low.x, low.y, extent.x, extent.y);
  glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
  if (area != Rect{}) glEnable(GL_SCISSOR_TEST);
  // Only the map layer wipes colour; the others draw over what the target holds.
  const GLbitfield buffers =
      (depth ? GL_DEPTH_BUFFER_BIT : 0) | (camera.layer == Layer::kMap ? GL_COLOR_BUFFER_BIT : 0);
  if (buffers) glClear(buffers);
  glDisable(GL_SCISSOR_TEST);
}

/// Stands the nearest depth in the rectangles, so that nothing drawn with depth reaches them.
void hide(std::span<const PixelArea> areas) {
  if (areas.empty()) return;
  glEnable(GL_SCISSOR_TEST);
  // Depth is tested with GL_LEQUAL, so over a stored 0 only a fragment at the very nearest depth
  // could pass.
  glClearDepthf(0);
  for (const PixelArea& area : areas) {
    const glm::ivec2 extent = area.high - area.low;
    glScissor(area.low.x, area.low.y, extent.x, extent.y);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // The clear depth is lasting state: left at 0, it would make the next clearViewport shut out the
  // whole view.
  glClearDepthf(1);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

ScenePainter::MeshProgram::MeshProgram(const std::string& defines)
    : program(kMeshVertex, kMeshFragment, defines) {}

void ScenePainter::beginFrame() {
  uploads_.sweep();
  quadPainter_.sweep();
  // `passCount_` is not reset along with the counts. Were its numbers to come round again, a
  // program could take an old view for the current one.
  stats_ = {};
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Equal depths must pass: drawMesh lays down the depth of faded surfaces first and then draws
  // their colours at that same depth.
  glDepthFunc(GL_LEQUAL);
  // The shaders give colours already multiplied by opacity, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ScenePainter::draw(const Camera& camera, const Target& target,
                        std::span<const PixelArea> hidden, StillWorld* still) {
  if (FlatDrawing layer; record(camera, layer)) return draw(layer, target);
  // The first pass is 1, so a new program, whose `pass` is 0, always counts as not yet told the
  // view.
  ++passCount_;
  Pass pass{camera, View(camera), Lighting(camera)};
  if (pass.lighting.foggy) {
    pass.view.farPlane = std::min(pass.view.farPlane, pass.lighting.sky.fogEnd);
  }
  gather(pass);
  if (pass.lighting.shadows != Shadows::kNone) {
    // Takes every mesh of the layer, not just `visible_`, since a thing out of sight can throw its
    // shadow into view. It also binds framebuffers of its own, so the target is aimed at only
    // afterwards.
    shadows_.update(pass.view, pass.lighting.sun, meshes_, uploads_, stats_);
    shadows_.bind(pass.lighting.shadows);
  }
  // What is hidden by something drawn before it is never shaded; the ground, being wide, goes last.
  std::ranges::stable_sort(visible_, {}, [&](const Placed* mesh) {
    // The key is the farthest point of the bounding sphere: a crate at depth 10 with radius 1
    // gives 11, while ground centred at 5 with radius 500 gives 505 and goes last.
    return pass.view.depthOf(mesh->centre) + mesh->radius;
  });
  const std::span<const Placed* const> solids(visible_);
  const StillWorld::Plan plan =
      still ? still->plan(pass.view, pass.lighting, shadows_, hidden, visible_, target.size)
            : StillWorld::Plan{};
  // The plan splits the sorted solids in two: those held come first and are restored or stored,
  // and the rest are drawn afresh each time.
  const std::span<const Placed* const> held = solids.first(plan.held);
  // A flat layer with nothing solid in it needs no depth: its widgets are drawn in their order.
  const bool deep = camera.layer == Layer::kWorld || !visible_.empty() || !debris_.indices.empty();
  if (plan.use == StillWorld::Use::kRestore) {
    still->restore(target);
    aimAt(camera.viewport, target);
    // Restored meshes never reach useMaterial, which would bind their textures, so these are kept
    // by hand.
    for (const Placed* mesh : held) keepTextures(*mesh);
  } else {
    clearViewport(camera, target, deep);
  }
  // Must follow the clear, which would wipe these depths.
  hide(hidden);
  if (!deep) glDisable(GL_DEPTH_TEST);
  pass.inOrder = !deep && pass.view.orthographic;
  // Stored before the other solids, the sky and all that blends, so that none of them is caught in
  // the copy.
  if (plan.use == StillWorld::Use::kStore) {
    for (const Placed* mesh : held) drawMesh(pass, *mesh, false);
    still->store(target);
  }
  drawSolids(pass, solids.subspan(plan.held));

  // From here on things are tested against the solids' depth but write none, so that one blended
  // thing does not cut away another.
  glDepthMask(GL_FALSE);
  glFrontFace(GL_CW);
  if (camera.layer == Layer::kWorld) sky_.draw(pass.view, pass.lighting, uploads_, stats_);
  glEnable(GL_BLEND);
  drawBlended(pass);
  glDisable(GL_BLEND);
  // A depth clear obeys this mask, so the next pass could not clear its depth if writing stayed
  // off.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

// `into` is written only on success. After a refusal the lists may hold this camera's things, and
// the gathering in `draw` empties them.
bool ScenePainter::record(const Camera& camera, FlatDrawing& into) {
  if (camera.layer != Layer::kInterface) return false;
  const Pass pass{camera, View(camera), Lighting(camera)};
  if (!pass.view.orthographic) return false;
  gather(pass);
  const auto placed = [](const Blended& it) {
    return std::holds_alternative<const Placed*>(it.what);
  };
  if (!visible_.empty() || !debris_.indices.empty() || std::ranges::any_of(blended_, placed)) {
    return false;
  }
  sortBlended();
  for (const Blended& item : blended_) {
    if (const auto* widget = std::get_if<const Widget*>(&item.what)) {
      quads_.add(pass.view, **widget);
    } else {
      // Meshes were ruled out above, so what is not a widget here must be a Speck.
      quads_.add(pass.view, std::get<Speck>(item.what));
    }
  }
  into.viewport = camera.viewport;
  quads_.record(pass.view, into);
  return true;
}

void ScenePainter::draw(const FlatDrawing& layer, const Target& target) {
  aimAt(layer.viewport, target);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  quads_.draw(layer);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

void ScenePainter::keepTextures(const Placed& mesh) {
  mesh.forEachSlot([&](const Material& material, auto...) {
    if (material.texture) uploads_.keep(material.texture);
  });
}

void ScenePainter::keep(const FlatDrawing& layer) {
  for (const FlatDrawing::Run& run : layer.runs) {
    if (run.texture) uploads_.keep(run.texture);
  }
}

// Positions end up relative to the eye. A mesh in view with any blending material stands in both
// `visible_` and `blended_`, and drawMesh picks the slots that belong to each turn.
void ScenePainter::gather(const Pass& pass) {
  meshes_.clear();
  visible_.clear();
  blended_.clear();
  debris_.vertices.clear();
  debris_.indices.clear();
  // Room for all, because the other lists point into this one while it grows.
  meshes_.reserve(Renderer::all().size());

  const View& view = pass.view;
  for (const Renderer* renderer : Renderer::all()) {
    const Object& object = renderer->object();
    if (object.layer() != pass.camera.layer) continue;
    if (const auto* model = dynamic_cast<const MeshRenderer*>(renderer)) {
      if (!model->mesh || model->mesh->indices.empty() || model->materials.empty()) continue;
      const Placed& mesh = meshes_.emplace_back(*model, view);
      // Skipped only for drawing: the mesh is already in `meshes_`, where the shadows find it.
      if (mesh.radius == 0 || !view.sees(mesh.centre, mesh.radius)) continue;
      visible_.push_back(&mesh);
      if (std::ranges::any_of(model->materials, [](auto& it) { return it && it->blends(); })) {
        blended_.push_back({renderer->sortingOrder, view.depthOf(mesh.centre), &mesh});
      }
    } else if (const auto* widget = dynamic_cast<const Widget*>(renderer)) {
      const float depth = view.depthOf(object.precisePosition() - view.eye);
      blended_.push_back({renderer->sortingOrder, depth, widget});
    } else if (const auto* swarm = dynamic_cast<const Swarm*>(renderer)) {
      gatherSpecks(pass, *swarm);
    }
  }
}

void ScenePainter::gatherSpecks(const Pass& pass, const Swarm& swarm) {
  specks_.clear();
  swarm.appendSpecks(specks_);
  for (Speck& speck : specks_) {
    // The eye is subtracted in double precision and only the small difference is kept as floats.
    speck.position = glm::dvec3(speck.position) - pass.view.eye;
    if (!pass.view.sees(speck.position, speck.size)) continue;
    if (const Mesh* model = solidModel(speck.shape)) {
      appendSolid(debris_, *model, speck);
    } else {
      // Stored by value, because `specks_` is emptied for the next swarm.
      blended_.push_back({swarm.sortingOrder, pass.view.depthOf(speck.position), speck});
    }
  }
}

void ScenePainter::drawSolids(const Pass& pass, std::span<const Placed* const> solids) {
  for (const Placed* mesh : solids) drawMesh(pass, *mesh, false);
  if (debris_.indices.empty()) return;
  // The vertices are already placed, hence the identity transform. One draw holds particles from
  // all over the view, so shadows and fog cannot be left out by distance as they are for a mesh.
  useMaterial(pass, {}, glm::mat4(1), pass.lighting.shadows != Shadows::kNone, pass.lighting.foggy);
  debrisGeometry_.upload(debris_, GL_STREAM_DRAW);
  debrisGeometry_.draw(0, static_cast<std::uint32_t>(debris_.indices.size()), stats_);
}

void ScenePainter::sortBlended() {
  // Lower sorting order first, then far before near: (0, depth 30), (0, depth 10), (1, depth 50).
  // Ties keep the order of gathering.
  std::ranges::stable_sort(blended_, {},
                           [](const Blended& it) { return std::pair(it.order, -it.depth); });
}

void ScenePainter::drawBlended(const Pass& pass) {
  sortBlended();
  for (const Blended& item : blended_) {
    if (const auto* widget = std::get_if<const Widget*>(&item.what)) {
      quads_.add(pass.view, **widget);
    } else if (const auto* speck = std::get_if<Speck>(&item.what)) {
      quads_.add(pass.view, *speck);
    } else {
      // Quads collected so far lie behind this mesh in the order, so they must reach the target
      // before it.
      quads_.flush(pass.view, pass.inOrder);
      drawMesh(pass, *std::get<const Placed*>(item.what), true);
    }
  }
  quads_.flush(pass.view, pass.inOrder);
}

void ScenePainter::drawMesh(const Pass& pass, const Placed& mesh, bool blending) {
  // Far hills are drawn without looking for shadows that cannot reach them, and what lies short of
  // the fog without working it out.
  const bool shadowed = pass.lighting.shadows != Shadows::kNone &&
                        shadows_.reaches(mesh.centre, mesh.radius, pass.view);
  // Judged by the far side of the sphere: with fog from 100, a mesh at 90 with radius 20 is
  // fogged.
  const bool fogged =
      pass.lighting.foggy && glm::length(mesh.centre) + mesh.radius > pass.lighting.sky.fogStart;
  const auto draw = [&](auto wanted) {
    mesh.forEachSlot([&](const Material& material, std::uint32_t first, std::uint32_t end) {
      if (!wanted(material)) return;
      useMaterial(pass, material, mesh.transform, shadowed, fogged);
      uploads_.geometry(mesh.renderer->mesh).draw(first, end, stats_);
    });
  };
  // What is faded shows only its nearest surfaces, not the insides that it hides when whole: its
  // depth goes first, and its colours over that.
  const auto faded = [](const Material& material) { return material.faded < 1; };
  if (blending &&
      std::ranges::any_of(mesh.renderer->materials, [&](auto& it) { return it && faded(*it); })) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    draw(faded);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
  }
  // Each slot passes in just one of the two turns, solid or blending.
  draw([&](const Material& material) { return material.blends() == blending; });
}

void ScenePainter::useMaterial(const Pass& pass, const Material& material,
                               const glm::mat4& transform, bool shadowed, bool fogged) {
  const bool unlit = material.unlit || pass.camera.layer == Layer::kMap;
  const bool sunlit = !unlit && shadowed;
  // The order is shared with the indices in the defines below and with the key of `programs_`.
  const std::array features{material.texture != nullptr, sunlit,
                            material.gloss > 0 || material.waves > 0, fogged,
                            sunlit && magnifiesShadows(pass.camera)};
  auto entry = programs_.find(features);
  if (entry == programs_.end()) {
    const std::string defines = fmt::format(
        "#define TEXTURED {:d}\n#define SHADOWED {:d}\n#define SHINY {:d}\n#define FOGGY {:d}\n"
        "#define SOFT_SHADOWS {:d}\n#define SHADOW_SIDE {}.0",
        features[0], features[1], features[2], features[3], features[4], kShadowSide);
    entry = programs_.try_emplace(features, defines).first;
  }
  const Program& program = entry->second.program;
  program.use();
  // Stores the current pass and compares the one before, so view, light and shadow matrices are
  // sent once per program in each pass. Uniforms go to the program in use, hence `use` first.
  if (std::exchange(entry->second.pass, passCount_) != passCount_) {
    program.set("toClip", pass.view.toClip);
    pass.lighting.describeTo(program);
    shadows_.describeTo(program, pass.view);
  }
  program.set("model", transform);
  program.set("normalModel", normalTransform(glm::mat3(transform)));
  program.set("tint", withAlpha(material.tint, material.opacity()));
  // Only the fraction matters to a repeating picture, 37.25 being the same as 0.25, and a small
  // number keeps its precision in the shader.
  program.set("textureOffset", glm::fract(material.textureOffset));
  program.set("unlit", unlit ? 1.f : 0.f);
  program.set("gloss", material.gloss);
  program.set("waves", material.waves);
  if (material.texture) uploads_.bind(material.texture);
  faceFrontFor(transform);
}

}  // namespace wf::gl
