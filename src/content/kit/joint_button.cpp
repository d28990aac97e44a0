#include "content/kit/joint_button.h"

#include "content/sound/sounds.h"

namespace wf::ui {
namespace {

/// Hisses while its button is held, and halts the joint where the button would not: when the
/// finger slides off, or the button is hidden under it.
class Valve : public Component {
 public:
  void onFrame() override { open(object().get<SpriteButton>().held()); }
  void onDisable() override {
    if (std::exchange(open_, false)) shut(object().get<SpriteButton>());
  }

  static void shut(SpriteButton& button) {
    if (button.targetObject) button.targetObject->send(button.ActionUp);
  }

 private:
  void open(bool held) {
    if (std::exchange(open_, held) == held) return;
    auto& hiss = object().get<AudioSource>();
    held ? hiss.play() : hiss.stop();
  }

  bool open_ = false;
};

}  // namespace

Object& jointButton(Object& parent, std::string_view name, ArtPtr sign, Vec2 at, Action action,
                    std::vector<Key> keys, float diameter) {
  Object& button =
      holdButton(parent, name, std::move(sign), at, std::move(action), std::move(keys), diameter);
  auto& hiss = button.getOrAdd<AudioSource>();
  hiss.clip = sounds::hydraulics();
  hiss.loop = true;
  hiss.volume = 0.5f;
  button.get<SpriteButton>().ButtonUpEvent.push_back(Valve::shut);
  button.add<Valve>();
  return button;
}

}  // namespace wf::ui
