#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zs {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// An application/x-www-form-urlencoded body as its fields in the order they came ("+" is a space).
// nullopt when a field has no "=" or a "%" escape is broken.
std::optional<FormFields> parseForm(std::string_view body);

// True when the fields are exactly these names, in this order, each once.
bool hasExactly(const FormFields& fields, const std::vector<std::string_view>& names);

}  // namespace zs
