// Parsing "[@id#]Type.Operation(argument)".
#include "platform/scene_data/CallText.h"

#include <cmath>
#include <cstdint>

namespace ww {

// Cuts a call's text into object id, type, operation and raw argument by the position of its
// delimiters; a second function turns that argument into JSON. The first dot and first parenthesis
// decide, so the argument may contain both: "@a#T.Op(1.5)" gives "a", "T", "Op" and "1.5".
std::optional<CallText> parseCallText(std::string_view text, std::string& error) {
  CallText call;
  std::string_view rest = text;
  if (!rest.empty() && rest[0] == '@') {
    const size_t hash = rest.find('#');
    if (hash == std::string_view::npos || hash == 1) {
      error = "expected @id#Type.Operation(argument)";
      return std::nullopt;
    }
    call.objectId = std::string(rest.substr(1, hash - 1));
    rest.remove_prefix(hash + 1);
  }
  const size_t dot = rest.find('.');
  const size_t open = rest.find('(');
  // An opening parenthesis before dot + 2 means an empty operation, or a dot found only inside the
  // argument, as in "T(1.5)".
  if (dot == std::string_view::npos || dot == 0 || open == std::string_view::npos || open < dot + 2 ||
      rest.back() != ')') {
    error = "expected Type.Operation(argument)";
    return std::nullopt;
  }
  call.typeName = std::string(rest.substr(0, dot));
  call.operation = std::string(rest.substr(dot + 1, open - dot - 1));
  call.argument = std::string(rest.substr(open + 1, rest.size() - open - 2));
  return call;
}

std::optional<nlohmann::json> parseCallArgument(const std::string& argument) {
  // No argument is valid and gives a JSON null, distinct from the nullopt of a refused one.
  if (argument.empty()) return nlohmann::json();
  if (argument[0] == '@') return nlohmann::json(argument);
  // No exceptions: a number out of range is refused like any other bad text.
  nlohmann::json parsed = nlohmann::json::parse(argument, nullptr, false);
  if (parsed.is_discarded() || parsed.is_object() || parsed.is_array()) return std::nullopt;
  if (parsed.is_number_unsigned() && parsed.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  // 1e39 fits a double but not a float, so it is refused here.
  if (parsed.is_number_float() && !std::isfinite(static_cast<float>(parsed.get<double>()))) return std::nullopt;
  return parsed;
}

}  // namespace ww
