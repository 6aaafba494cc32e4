// The checked JSON reader behind scene files: a SAX handler that builds the
// tree itself so it can stop at the first value it refuses.
#include "platform/scene_data/SceneJsonReader.h"

#include <cmath>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "platform/scene_data/SceneDocument.h"

namespace ww {
namespace {

using nlohmann::json;

// Where a byte offset falls, as an editor shows it (both from 1).
std::string placeOf(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("line {}, column {}", line, column);
}

// What a token looks like in a message: short and printable.
std::string shownToken(const std::string& token) {
  std::string shown;
  // The unsigned cast keeps UTF-8 bytes from 0x80 up; as a signed char they would be negative and
  // turn into '?'.
  for (char c : token.substr(0, 40)) shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  return token.size() > 40 ? shown + "..." : shown;
}

// Walks the text for the parser and remembers how far it has read, which
// places a refusal that comes from the tree rather than from the syntax.
struct ReadHead {
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  // Shared through a pointer because the parser works on copies of the iterator; a plain member
  // would leave the caller's copy at the start.
  const char** furthest;

  reference operator*() const {
    // Recorded on reading, not on advancing, so stepping onto the end position does not count as
    // reading it.
    if (at > *furthest) *furthest = at;
    return *at;
  }
  ReadHead& operator++() {
    ++at;
    return *this;
  }
  ReadHead operator++(int) {
    ReadHead before = *this;
    ++at;
    return before;
  }
  bool operator==(const ReadHead& other) const { return at == other.at; }
};

// Each event returns true to go on; false ends the parse, with the reason left in refusal_. Values
// are built in place: open_ holds the path from the root to the innermost open container, which
// receives the next value.
class TreeBuilder final : public nlohmann::json_sax<json> {
 public:
  TreeBuilder(json& root, const SceneJsonLimits& limits) : root_(root), limits_(limits) {}

  const std::string& refusal() const { return refusal_; }

  bool null() override { return add(json()); }
  bool boolean(bool value) override { return add(json(value)); }
  bool number_integer(number_integer_t value) override { return add(json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return add(json(value)); }
  bool number_float(number_float_t value, const string_t& text) override {
    // 1e39 fits a double but becomes infinity as a float, so it is refused here. A number too big
    // even for a double arrives through parse_error instead.
    if (!std::isfinite(static_cast<float>(value)))
      return refuse(fmt::format("the number {} is beyond what a float holds", shownToken(text)));
    return add(json(value));
  }
  bool string(string_t& value) override { return add(json(std::move(value))); }
  bool binary(binary_t&) override { return refuse("binary values are not JSON text"); }

  bool start_object(std::size_t) override { return open(json::object()); }
  bool key(string_t& name) override {
    json& object = *open_.back();
    if (object.contains(name)) return refuse(fmt::format("the key \"{}\" appears twice in one object", shownToken(name)));
    // Creates the member as null, so the duplicate test has to come first. The value that follows
    // overwrites it through key_.
    key_ = &object[name];
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override {
    errorPosition_ = position;
    std::string what = error.what();
    // Drops the library's bracketed exception name from the front of the message.
    if (const size_t cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
    refusal_ = error.id == 406 ? fmt::format("the number {} is out of range", shownToken(token)) : what;
    return false;
  }
  size_t errorPosition() const { return errorPosition_; }
  // parse_error sets the position and refuse leaves it alone, which tells a syntax error from a
  // refused value.
  bool failedInSyntax() const { return errorPosition_ != kNoPosition; }

 private:
  static constexpr size_t kNoPosition = static_cast<size_t>(-1);

  bool refuse(std::string why) {
    refusal_ = std::move(why);
    return false;
  }

  // Places a value where the parser is: the root, the next array item or the last key's slot.
  json* place(json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      // The address stays good while this item is open: new values go to the innermost container,
      // so this array cannot grow and move its items until the item closes.
      return &container.back();
    }
    *key_ = std::move(value);
    return key_;
  }

  bool add(json&& value) {
    // Containers count as values too: with a limit of 3, [1,2] passes and [1,2,3] is refused at
    // its last item.
    if (++values_ > limits_.maxValues)
      return refuse(fmt::format("the file holds more than {} values", limits_.maxValues));
    place(std::move(value));
    return true;
  }

  bool open(json&& container) {
    // With maxDepth 2, [[1]] passes and a third opening bracket is refused; plain values add no
    // depth.
    if (open_.size() >= limits_.maxDepth)
      return refuse(fmt::format("values nest deeper than {} levels", limits_.maxDepth));
    if (++values_ > limits_.maxValues)
      return refuse(fmt::format("the file holds more than {} values", limits_.maxValues));
    open_.push_back(place(std::move(container)));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  json& root_;
  const SceneJsonLimits& limits_;
  std::vector<json*> open_;
  // One pointer is enough without a stack: in {"a":{"b":1},"c":2} the inner object reuses it, but
  // "a" has its value by then and "c" sets it anew.
  json* key_ = nullptr;
  size_t values_ = 0;
  std::string refusal_;
  size_t errorPosition_ = kNoPosition;
};

}  // namespace

nlohmann::json readSceneJson(const std::string& file, const std::string& text, const SceneJsonLimits& limits) {
  json root;
  TreeBuilder builder(root, limits);
  const char* furthest = text.data();
  const ReadHead begin{text.data(), &furthest}, end{text.data() + text.size(), &furthest};
  // The last two arguments refuse anything but whitespace after the first value, and treat
  // comments as syntax errors.
  if (json::sax_parse(begin, end, &builder, json::input_format_t::json, true, false)) return root;
  const size_t offset = builder.failedInSyntax() ? builder.errorPosition() : static_cast<size_t>(furthest - text.data());
  const char* kind = builder.failedInSyntax() ? "not valid JSON: " : "";
  throw SceneDataError(fmt::format("{}: {}: {}{}", file, placeOf(text, offset), kind, builder.refusal()));
}

}  // namespace ww
