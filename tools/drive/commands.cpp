/*
 * Carries out one line of text as a command and answers with one line of JSON. answer wraps the
 * line in Arguments, and carryOut takes the first word and looks it up among the questions, which
 * return their own JSON, and then the actions, which change something and are answered by state.
 * Handlers read their words in order from the one stream, so the order of the reads is the syntax
 * of the command. A missing or malformed word throws, and answer turns that into an error reply.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include <numeric>
#include <sstream>

#include "content/kit/ads.h"
#include "content/sets/mission_set.h"
#include "drive/monkey.h"
#include "drive/state_fields.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/scene/world.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "engine/widgets/text.h"

namespace wf {
namespace {

using Json = nlohmann::json;

/// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T>
  T next(std::string_view what) {
    T value{};
    // The number has to fill its word: "12x" or "1.5" read as an int stops early at a character
    // that is no space, and is refused.
    const bool whole = words_ >> value && (words_.eof() || std::isspace(words_.peek()));
    if (!whole) throw DriveError(fmt::format("expected {}", what));
    return value;
  }
  template <class T>
  std::optional<T> nextIfAny(std::string_view what) {
    // Nothing left gives no value, but a word that is there and does not parse still throws.
    return (words_ >> std::ws).eof() ? std::nullopt : std::optional(next<T>(what));
  }
  /// All that is left of the line, so that names and texts may hold spaces.
  std::string rest(std::string_view what) {
    std::string text;
    // Leading spaces are skipped, trailing ones kept. An empty remainder is an error.
    if (!std::getline(words_ >> std::ws, text)) throw DriveError(fmt::format("expected {}", what));
    return text;
  }
  template <class T>
  T choice(const std::map<std::string, T>& options, std::string_view what) {
    // The match is exact, so capitals matter.
    const auto match = options.find(next<std::string>(what));
    if (match == options.end()) throw DriveError(fmt::format("expected {}", what));
    return match->second;
  }

 private:
  std::istringstream words_;
};

float checkedSeconds(float seconds) {
  if (seconds < 0 || seconds > 1e6f) throw DriveError("expected from 0 to 1,000,000 seconds");
  return seconds;
}

Json state(Driver&, Arguments&) {
  Json json{{"scene", world().sceneIndex()},    {"dialogs", dialogsOnScreen()},
            {"banner", bannerShowing()},        {"interstitial", interstitialShowing()},
            {"time_scale", gameTime().scale},   {"audio_paused", audioPaused()},
            {"objects", world().objectCount()}, {"errors", service<Log>().errors},
            {"links", links().opened},          {"set", currentSet().name}};
  // Each field holds a pointer to a member of the game's state, in a variant because the members
  // differ in type. These are written after the fixed entries, so a field with the same name would
  // replace one.
  for (const StateField& field : kStateFields) {
    std::visit([&](auto member) { json[field.name] = game().*member; }, field.member);
  }
  return json;
}

// Three numbers in braces make a JSON array, not an object.
Json triple(Vec3 vector) { return Json{vector.x, vector.y, vector.z}; }

Json describe(const Refs<Object>& objects) {
  // Begun as an array so that no matches give [] and not null.
  Json list = Json::array();
  for (Ref<Object> object : objects) {
    const Text* label = object->tryGet<Text>();
    // An object without a Text reports null, which tells it apart from one whose text is empty.
    list.push_back({{"name", object->name()},
                    {"tag", object->tag()},
                    {"position", triple(object->position())},
                    {"local_position", triple(object->localPosition())},
                    {"local_scale", triple(object->localScale())},
                    {"euler", triple(object->euler())},
                    {"text", label ? Json(label->text()) : Json()}});
  }
  return {{"objects", list}};
}

// Both take the rest of the line, so "find ice cram cycle" looks for one name of three words.
Json find(Driver&, Arguments& words) { return describe(findAllNamed(words.rest("a name"))); }
Json tagged(Driver&, Arguments& words) { return describe(findAllTagged(words.rest("a tag"))); }

Json buttons(Driver&, Arguments&) {
  Json list = Json::array();
  for (const VisibleButton& button : visibleButtons()) {
    list.push_back({{"name", button.object->name()},
                    {"handler", button.handler},
                    {"item", button.item},
                    {"x", std::lround(button.centre.x)},
                    {"y", std::lround(button.centre.y)},
                    {"w", std::lround(button.size.x)},
                    {"h", std::lround(button.size.y)}});
  }
  return {{"buttons", list}};
}

Json pref(Driver&, Arguments& words) {
  Preferences& store = preferences();
  const auto key = words.next<std::string>("a key");
  // With a number the key is set before it is read back; without one the command just reads.
  if (const auto value = words.nextIfAny<int>("an integer")) store.setInt(key, *value);
  store.commit();
  if (!store.has(key)) return {{"value", nullptr}};
  // Reads the key with two different fallbacks. A stored 7 comes back as 7 both times; if the
  // value is no integer, the fallbacks 0 and 1 come back and differ, and it is read as a string.
  const bool isInteger = store.getInt(key, 0) == store.getInt(key, 1);
  return {{"value", isInteger ? Json(store.getInt(key)) : Json(store.getString(key))}};
}

Json shot(Driver& driver, Arguments& words) {
  const DrawStats drawn = driver.host().screenshot(words.rest("a file"));
  return {{"triangles", drawn.triangles}, {"draw_calls", drawn.drawCalls}};
}

/// What the camera that draws the world shows of what it follows, counted on the picture.
Json view(Driver& driver, Arguments&) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) throw DriveError("no camera draws the world");
  const ViewMeasure seen = driver.host().device().measure(*camera);
  // Takes the first subject that still exists. If there is none, or the camera's kind is "scene",
  // the subject is reported as null.
  const auto followed = std::ranges::find_if(camera->subject, [](auto& it) { return bool(it); });
  const bool follows = camera->kind != "scene" && followed != camera->subject.end();
  const Object& eye = camera->object();
  return {{"camera", eye.name()},
          {"kind", camera->kind},
          {"subject", follows ? Json((*followed)->name()) : Json()},
          {"eye", triple(eye.position())},
          {"forward", triple(eye.forward())},
          {"subject_share", seen.subjectShare},
          {"subject_hidden", seen.subjectHidden},
          {"near_share", seen.nearShare}};
}

Json sets(Driver&, Arguments&) {
  Json list = Json::array();
  for (const MissionSet& set : missionSets()) {
    std::vector<int> levels(set.levels);
    // Levels count from 1, so a set with three gives [1, 2, 3].
    std::iota(levels.begin(), levels.end(), 1);
    list.push_back({{"name", set.name}, {"levels", levels}});
  }
  return {{"sets", list}};
}

// Runs a frame after posting, so that the state sent in reply comes from after the game has had a
// chance to take the event in.
void send(Driver& driver, InputEvent event) {
  input().post(std::move(event));
  driver.frame();
}

void touch(Driver& driver, Arguments& words) {
  const int finger = words.next<int>("a finger");
  const auto phase = words.choice<TouchPhase>(
      {{"down", TouchPhase::kBegan}, {"move", TouchPhase::kHeld}, {"up", TouchPhase::kEnded}},
      "down, move or up");
  // Braces guarantee that x is read before y; as arguments of an ordinary call they could be read
  // in either order. An example is "touch 0 down 120 340".
  send(driver, FingerEvent{finger, phase, {words.next<float>("x"), words.next<float>("y")}});
}

void key(Driver& driver, Arguments& words) {
  const std::optional<Key> named = keyNamed(words.next<std::string>("a key"));
  // Thrown before anything is posted, so an unknown key causes no event and no frame.
  if (!named) throw DriveError("there is no such key");
  send(driver, KeyEvent{*named, words.choice<bool>({{"down", true}, {"up", false}}, "down or up")});
}

void type(Driver& driver, Arguments& words) { send(driver, TextEvent{words.rest("a text")}); }

void wait(Driver& driver, Arguments& words) {
  driver.wait(checkedSeconds(words.next<float>("seconds")));
}

void press(Driver& driver, Arguments& words) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed and the item number must come second.
  const auto handler = words.next<std::string>("a handler");
  driver.press(handler, words.nextIfAny<int>("an item number"));
}

void pressReady(Driver& driver, Arguments& words) {
  const auto handler = words.next<std::string>("a handler");
  driver.pressWhenReady(handler, words.nextIfAny<int>("an item number"));
}

void shoot(Driver& driver, Arguments& words) { driver.shoot(words.rest("a tag")); }

void autoplay(Driver& driver, Arguments& words) {
  const std::optional<float> seconds = words.nextIfAny<float>("seconds");
  // Without a number the choice of how long to play is left to the driver.
  seconds ? driver.autoplay(checkedSeconds(*seconds)) : driver.autoplay();
}

void monkey(Driver& driver, Arguments& words) {
  const float seconds = checkedSeconds(words.next<float>("seconds"));
  // The seed defaults to 1, so runs that name none share the same one.
  releaseMonkey(driver, seconds, words.nextIfAny<std::uint32_t>("a seed").value_or(1));
}

/// Commands that act, and then answer as `state` does.
const std::map<std::string, void (*)(Driver&, Arguments&)> kActions{
    {"wait", wait},   {"touch", touch},       {"key", key},
    {"type", type},   {"press", press},       {"reach", pressReady},
    {"shoot", shoot}, {"autoplay", autoplay}, {"monkey", monkey}};

const std::map<std::string, Json (*)(Driver&, Arguments&)> kQuestions{
    {"state", state}, {"buttons", buttons}, {"find", find}, {"tagged", tagged},
    {"pref", pref},   {"shot", shot},       {"sets", sets}, {"view", view}};

// Takes the words by value, as reading uses them up. Words left over after a command has read its
// own are ignored.
Json carryOut(Driver& driver, Arguments words) {
  const auto name = words.next<std::string>("a command");
  if (kQuestions.contains(name)) return kQuestions.at(name)(driver, words);
  if (!kActions.contains(name)) throw DriveError(fmt::format("there is no command \"{}\"", name));
  kActions.at(name)(driver, words);
  // An action that throws does not get here, so its reply holds the error and no state, though
  // what it did before that remains done.
  return state(driver, words);
}

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
  Json json;
  try {
    json = carryOut(driver, Arguments(line));
  } catch (const std::runtime_error& error) {
    json = {{"error", error.what()}};
  }
  // No indentation keeps the reply on one line, and line breaks inside texts are escaped. Bytes
  // that are not valid UTF-8 are replaced, where the default handler would throw, and this call is
  // outside the try.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wf
