// The text form of a call to a component operation, shared by scene-data
// bindings and the headless runner's "press":
//   [@id#]Type.Operation(argument)
// where the argument is empty, a number, true/false, a "quoted text" or an
// @reference.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ww {

struct CallText {
  std::string objectId;   // empty when the text names no object
  std::string typeName;
  std::string operation;
  std::string argument;   // raw, between the parentheses
};

// nullopt and a reason in `error` when the text is not of that form.
std::optional<CallText> parseCallText(std::string_view text, std::string& error);

// The argument as JSON (references stay texts starting with '@');
// nullopt when it is none of the accepted literals.
std::optional<nlohmann::json> parseCallArgument(const std::string& argument);

}  // namespace ww
