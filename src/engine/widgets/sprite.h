#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/widgets/art.h"

namespace wf {

/// A picture centred on its object and tinted by `color`. Without art it is a plain rectangle.
class Sprite : public Widget {
 public:
  struct Entry {
    std::string name;
    ArtPtr art;
  };

  explicit Sprite(ArtPtr art = {}, Vec2 size = Vec2(1)) : art(std::move(art)), size(size) {}

  ArtPtr art;
  Vec2 size;                ///< In the object's own units.
  Rect clip;                ///< The part that is drawn, in fractions of `size`.
  Array<Entry> collection;  ///< The pictures that it can show; an id is an index.

  /// The id of that name in the collection, or -1.
  int spriteId(std::string_view name) const;
  void setSprite(int id) { art = collection[id].art; }

  void appendQuads(std::vector<Quad>& quads) const override;

 private:
  /// What it has shown, kept so that a change of picture paints nothing afresh: the last picture
  /// from outside the collection, then that of each entry of the collection.
  mutable std::vector<TexturePtr> shown_;
};

/// Shows the pictures of its object's sprite collection in turn, over and over.
class SpriteAnimation : public Component {
 public:
  float framesPerSecond = 10;

  void play();  ///< From the first picture.
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }

  void onAnimate() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace wf
