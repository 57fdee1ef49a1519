#pragma once
#include <optional>
#include <string>

// The web service base address from --server: http or https, a host (a name, an IPv4 address or a
// bracketed IPv6 one), an optional port from 1 to 65535 and an optional path prefix. User info, a
// query or a fragment are refused: the first would end up in the log, the others in every path.
// Returns the address without a trailing slash, or nullopt with the reason in `error`.
std::optional<std::string> parseServerAddress(const std::string& text, std::string& error);
