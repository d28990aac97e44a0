#include "engine/render/gl/still_world.h"

#include <algorithm>

#include "engine/core/hashing.h"

namespace wf::gl {
namespace {

/// Frames that a mesh, and the scene, must hold still before they are kept: what moves now and
/// then would otherwise have the copy made again each time.
constexpr int kFramesToHold = 8;

/// All that a mesh is drawn by, beside the scene; none where it swells in time.
std::optional<std::size_t> lookOf(const MeshRenderer& renderer) {
  Hash hash;
  hash.add(renderer.serial(), std::uint64_t{renderer.object().poseVersion()},
           static_cast<const void*>(renderer.mesh.get()));
  for (const MaterialPtr& material : renderer.materials) {
    if (!material) continue;
    if (material->waves > 0) return {};
    const Texture* texture = material->texture.get();
    hash.add(static_cast<const void*>(material.get()), material->tint, material->textureOffset,
             static_cast<const void*>(texture), std::uint64_t{texture ? texture->version : 0},
             std::uint64_t{material->unlit} << 1 | std::uint64_t{material->translucent},
             material->gloss, material->faded);
  }
  return hash.value();
}

/// A hash of a set of looks, whatever their order.
std::size_t hashOfSet(std::span<const std::size_t> looks) {
  std::size_t sum = 0;
  for (std::size_t look : looks) sum += Hash().add(std::uint64_t{look}).value();
  return sum;
}

}  // namespace

StillWorld::Plan StillWorld::plan(const View& view, const Lighting& lighting,
                                  const ShadowMap& shadows, std::span<const PixelArea> hidden,
                                  std::vector<const Placed*>& solids, glm::ivec2 size) {
  ++frame_;
  const Scene scene{view.eye,
                    view.toClip,
                    lighting.sky,
                    lighting.sun,
                    lighting.shadows,
                    lighting.foggy,
                    shadows.version(),
                    size,
                    {hidden.begin(), hidden.end()}};
  if (scene_ == scene) {
    ++stillFrames_;
  } else {
    scene_ = scene;
    stillFrames_ = 0;
    stored_.reset();
  }

  std::vector<std::size_t> held;
  const auto holds = [&](const Placed* mesh) {
    const std::optional<std::size_t> look = lookOf(*mesh->renderer);
    Seen& seen = seen_[mesh->renderer];
    seen.stillFrames = look && seen.look == *look ? seen.stillFrames + 1 : 0;
    seen.look = look.value_or(0);
    seen.frame = frame_;
    const bool still =
        look && seen.stillFrames >= kFramesToHold && stillFrames_ >= kFramesToHold &&
        (lighting.shadows == Shadows::kNone || !shadows.movingShadowFalls(*mesh, view));
    if (still) held.push_back(*look);
    return still;
  };
  std::ranges::stable_partition(solids, holds);
  std::erase_if(seen_, [&](const auto& entry) { return entry.second.frame != frame_; });
  if (held.empty()) {
    stored_.reset();
    return {};
  }
  const std::size_t set = hashOfSet(held);
  const Use use = stored_ == set ? Use::kRestore : Use::kStore;
  stored_ = set;
  return {use, held.size()};
}

namespace {

/// Copies colours and depths, and leaves `bound` bound.
void copyAll(const Target& from, const Target& to, const Target& bound) {
  copyPixels(from.framebuffer, to.framebuffer, {}, from.size,
             GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, bound.framebuffer);
}

}  // namespace

void StillWorld::store(const Target& target) {
  if (!copy_ || copy_->size != target.size) copy_.emplace(target.size, 0);
  copyAll(target, *copy_, target);
}

void StillWorld::restore(const Target& target) const { copyAll(*copy_, target, target); }

}  // namespace wf::gl
